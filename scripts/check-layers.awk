# The work of scripts/check-layers.sh: reads the table of layers (the first
# file), then what the build saw (the second, tagged lines the script gathers
# from a built tree), and judges it. Plain POSIX awk, so any awk runs it.
#
# What the build saw, one fact a line:
#   tree|DIR  build|DIR          the tree's and the build's folders (real paths)
#   file|PATH                    a source of the tree, from its top
#   target|NAME|TYPE|DIR|SOURCES|LINKS|INTERFACE LINKS
#                                a target as CMake holds it (cmake/TargetGraph.cmake)
#   read|OBJECT|PATH             a file the compiler read for an object file, from
#                                its dependency record (real path); the first is
#                                the object's source
#   alone|HEADER|PATH            a file read by a header of the tree preprocessed
#                                on its own with its target's flags
#   alone-failed|HEADER|TEXT     the compiler's complaint when that failed
#   sym|OBJECT|TYPE|SYMBOL       a symbol of an object file as nm lists it
#   moc-def|OBJECT|SYMBOL|HEADER a symbol a generated object defines from the
#                                meta-object code of a header of the tree
#
# Variables (awk -v):
#   mode   plan: what the script must gather next (the objects to list, the
#                headers to read alone)
#          check: every read, call and link against the table
#          report: the reads between window folders
#          hacking, readme, floors: the blocks of HACKING.md and README.md
#          rows: the row of each "file|..." line (the self-test's project)
#          first-unreached: for every row, the first row it may not use (the
#                self-test's plants)
#   table_name   how messages name the table
#   scratch      a folder for the check's own files (demangling)

function trim(s) {
  sub(/^[ \t]+/, "", s)
  sub(/[ \t]+$/, "", s)
  return s
}

function table_error(message) {
  printf "%s:%d: %s\n", table_name, FNR, message
  table_errors++
}

# A folder pattern of the table as an extended regex that matches the paths
# it holds.
function pattern_regex(pattern, re) {
  re = pattern
  gsub(/[.+?()\[\]{}^$|\\]/, "\\\\&", re)
  gsub(/\*/, "[^/]*", re)
  return "^" re "(/|$)"
}

function read_table_line(   field, count, i, n, name, list, kind, level) {
  if ($0 ~ /^[ \t]*(#|$)/)
    return
  count = split($0, field, "|")
  for (i = 1; i <= count; i++)
    field[i] = trim(field[i])
  kind = field[1]
  if (kind == "row") {
    if (count != 7) {
      table_error("a row has 7 fields: row | name | folders | may include | outside | target | Qt")
      return
    }
    name = field[2]
    if (name in row_line) {
      table_error("a second row named " name)
      return
    }
    rows[++row_count] = name
    row_line[name] = FNR
    row_folders[name] = field[3]
    row_may[name] = (field[4] == "-" ? "" : field[4])
    row_outside[name] = (field[5] == "-" ? "" : field[5])
    row_target[name] = field[6]
    row_qt[name] = field[7]
    n = split(field[3], list, " ")
    for (i = 1; i <= n; i++) {
      patterns[++pattern_count] = list[i]
      pattern_re[pattern_count] = pattern_regex(list[i])
      pattern_row[pattern_count] = name
    }
    n = split(row_may[name], list, " ")
    for (i = 1; i <= n; i++)
      may[name, list[i]] = 1
    n = split(row_outside[name], list, " ")
    for (i = 1; i <= n; i++) {
      if (list[i] == "std-only")
        std_only[name] = 1
      else
        outside_allowed[name, list[i]] = 1
    }
  } else if (kind == "outside") {
    if (count != 4) {
      table_error("an outside library has 4 fields: outside | name | path patterns | what it is")
      return
    }
    outsides[++outside_count] = field[2]
    outside_line[field[2]] = FNR
    outside_patterns[field[2]] = field[3]
    outside_what[field[2]] = field[4]
  } else if (kind == "common") {
    if (count != 4) {
      table_error("common headers have 4 fields: common | name | path patterns | what they are")
      return
    }
    if (!(field[2] in common_patterns))
      commons[++common_count] = field[2]
    common_patterns[field[2]] = common_patterns[field[2]] " " field[3]
    common_what[field[2]] = field[4]
  } else if (kind == "not-program") {
    not_program = not_program " " field[2]
  } else if (kind == "window-order") {
    window_order_text = field[2]
    n = split(field[2], list, " ")
    level = 1
    for (i = 1; i <= n; i++) {
      if (list[i] == "<") {
        level++
      } else {
        windows[++window_count] = list[i]
        window_level[list[i]] = level
      }
    }
    window_order_line = FNR
  } else if (kind == "window-order-enforced") {
    if (field[2] != "yes" && field[2] != "no")
      table_error("window-order-enforced is yes or no")
    window_order_enforced = (field[2] == "yes")
  } else if (kind == "window-exception") {
    exception_from[++exception_count] = field[2]
    exception_to[exception_count] = field[3]
  } else if (kind == "row-hook") {
    if (count != 4 || field[2] == "" || field[3] == "" || field[4] == "") {
      table_error("a row-hook has 4 fields: row-hook | row | call | rows that define it")
      return
    }
    hook_row[++hook_count] = field[2]
    hook_name[hook_count] = field[3]
    hook_definers[hook_count] = field[4]
    hook_line[hook_count] = FNR
    n = split(field[4], list, " ")
    for (i = 1; i <= n; i++)
      hook_defined_by[field[2], field[3], list[i]] = 1
  } else if (kind == "window-upcall") {
    if (count != 6 || field[2] == "" || field[3] == "" || field[4] == "" || field[5] == "" || field[6] == "") {
      table_error("a window-upcall has 6 fields: window-upcall | call | declared in | defined in | called from | loads")
      return
    }
    upcall_name[++upcall_count] = field[2]
    upcall_header[upcall_count] = field[3]
    upcall_definer[upcall_count] = field[4]
    upcall_callers[upcall_count] = field[5]
    upcall_loads[upcall_count] = (field[6] == "-" ? "" : field[6])
    upcall_line[upcall_count] = FNR
    if (field[2] in upcall_of) {
      table_error("a second window-upcall line for " field[2])
      return
    }
    upcall_of[field[2]] = upcall_count
    n = split(field[5], list, " ")
    for (i = 1; i <= n; i++)
      upcall_listed[list[i], field[2]] = 1
  } else {
    table_error("no such kind of line: " kind)
  }
}

# What the table names must exist; the rows a row reaches through what it may
# include, and through what those may include, are worked out once.
function check_table(   name, i, j, n, list, folder, changed, a, b) {
  for (i = 1; i <= row_count; i++) {
    name = rows[i]
    n = split(row_may[name], list, " ")
    for (j = 1; j <= n; j++)
      if (!(list[j] in row_line)) {
        FNR = row_line[name]
        table_error("the " name " row may include " list[j] ", which is no row")
      }
    n = split(row_outside[name], list, " ")
    for (j = 1; j <= n; j++)
      if (list[j] != "std-only" && !(list[j] in outside_line)) {
        FNR = row_line[name]
        table_error("the " name " row may include " list[j] ", which is no outside library")
      }
  }
  for (i = 1; i <= row_count; i++)
    if ((rows[i] in std_only) && !("standard" in common_patterns)) {
      FNR = row_line[rows[i]]
      table_error("the " rows[i] " row includes the standard library only, which no \"common | standard\" line names")
    }
  for (i = 1; i <= window_count; i++) {
    folder = windows[i]
    window_row[folder] = row_of(folder "/")
    if (window_row[folder] == "") {
      FNR = window_order_line
      table_error("the window folder " folder " belongs to no row")
    }
  }
  for (i = 1; i <= hook_count; i++) {
    n = split(hook_row[i] " " hook_definers[i], list, " ")
    for (j = 1; j <= n; j++)
      if (!(list[j] in row_line)) {
        FNR = hook_line[i]
        table_error("the hook " hook_name[i] " names " list[j] ", which is no row")
      }
  }
  for (i = 1; i <= upcall_count; i++) {
    n = split(upcall_callers[i], list, " ")
    for (j = 1; j <= n; j++)
      if (!(list[j] in window_level)) {
        FNR = upcall_line[i]
        table_error("the call " upcall_name[i] " is made from " list[j] ", which is no window folder")
      }
  }
  for (i = 1; i <= row_count; i++)
    for (j = 1; j <= row_count; j++)
      if ((rows[i], rows[j]) in may)
        reach[rows[i], rows[j]] = 1
  do {
    changed = 0
    for (i = 1; i <= row_count; i++)
      for (j = 1; j <= row_count; j++) {
        a = rows[i]
        b = rows[j]
        if (!((a, b) in reach))
          continue
        for (n = 1; n <= row_count; n++)
          if (((b, rows[n]) in reach) && !((a, rows[n]) in reach)) {
            reach[a, rows[n]] = 1
            changed = 1
          }
      }
  } while (changed)
}

# The rows a row may use: its own, what it may include and what they may
# include in turn.
function may_use(row, other) {
  return other == row || ((row, other) in reach)
}

function reached_list(row,   i, out) {
  out = ""
  for (i = 1; i <= row_count; i++)
    if ((row, rows[i]) in reach)
      out = out " " rows[i]
  return comma_list(out)
}

# The row a path belongs to: the one whose folder holding it is longest.
function row_of(path,   k, best, best_length) {
  if (path in row_cache)
    return row_cache[path]
  best = ""
  best_length = -1
  for (k = 1; k <= pattern_count; k++)
    if (path ~ pattern_re[k] && length(patterns[k]) > best_length) {
      best = pattern_row[k]
      best_length = length(patterns[k])
    }
  row_cache[path] = best
  return best
}

# The window folder a path lies in ("" for none): the art, though under
# appearance/, is no window.
function window_of(path,   i) {
  for (i = 1; i <= window_count; i++)
    if (index(path, windows[i] "/") == 1)
      return row_of(path) == window_row[windows[i]] ? windows[i] : ""
  return ""
}

function holds(prefix, path) {
  return path == prefix || index(path, prefix "/") == 1
}

function excepted(file, target,   i) {
  for (i = 1; i <= exception_count; i++)
    if (holds(exception_from[i], file) && holds(exception_to[i], target))
      return 1
  return 0
}

# The not-program folder holding a path ("" for none).
function not_program_folder(path,   n, list, i) {
  n = split(not_program, list, " ")
  for (i = 1; i <= n; i++)
    if (holds(list[i], path))
      return list[i]
  return ""
}

function matches_any(path, patterns,   n, list, i) {
  n = split(patterns, list, " ")
  for (i = 1; i <= n; i++)
    if (path ~ list[i])
      return 1
  return 0
}

function comma_list(words,   n, list, i, out) {
  n = split(words, list, " ")
  out = ""
  for (i = 1; i <= n; i++)
    out = out (i == 1 ? "" : (i == n ? " and " : ", ")) list[i]
  return out
}

function rows_naming(outside,   i, out) {
  out = ""
  for (i = 1; i <= row_count; i++)
    if ((rows[i], outside) in outside_allowed)
      out = out " " rows[i]
  return comma_list(out)
}

# ---- Paths ------------------------------------------------------------------------

# A path with its "." and ".." taken out.
function normalize(path,   part, n, i, kept, out, stack, absolute) {
  absolute = (substr(path, 1, 1) == "/")
  n = split(path, part, "/")
  kept = 0
  for (i = 1; i <= n; i++) {
    if (part[i] == "." || part[i] == "")
      continue
    if (part[i] == ".." && kept > 0 && stack[kept] != "..")
      kept--
    else
      stack[++kept] = part[i]
  }
  out = ""
  for (i = 1; i <= kept; i++)
    out = out (i > 1 ? "/" : "") stack[i]
  return (absolute ? "/" : "") out
}

# What a real path is to the check: "build" for a file the build made, the
# path from the top of the tree for a file of the tree, else "" (an outside
# file, kept as its path).
function place_of(path) {
  if (holds(build_dir, path))
    return "build"
  if (holds(tree_dir, path))
    return "tree"
  return ""
}

function tree_path(path) {
  return substr(path, length(tree_dir) + 2)
}

# ---- The units the compiler read --------------------------------------------------
#
# A unit is a source the build compiled, or a header of the tree read on its
# own (below). Each has a row, and a window folder when it lies in one.

# The target an object file belongs to, from the folder CMake builds it in.
function target_of_object(object,   t) {
  if (!match(object, /(^|\/)CMakeFiles\/[^\/]+\.dir\//))
    return ""
  t = substr(object, RSTART, RLENGTH)
  sub(/^\/?CMakeFiles\//, "", t)
  sub(/\.dir\/$/, "", t)
  return t
}

# Takes in an object's first read, its source: whether it is the program's,
# and as which unit.
function take_object(object, path,   rel, t) {
  object_count++
  objects[object_count] = object
  if (place_of(path) == "tree") {
    rel = tree_path(path)
    if (not_program_folder(rel) != "")
      return
    unit_of[object] = rel
    unit_row[object] = row_of(rel)
    unit_folder[object] = window_of(rel)
    if (unit_row[object] == "") {
      printf "%s: belongs to no row of %s; add its folder to a row\n", rel, table_name
      breaches++
      delete unit_of[object]
    }
    return
  }
  if (place_of(path) != "build")
    return
  # A source the build made (meta-object code, resources): the program's when
  # its target builds the program's sources, and of their row.
  t = target_of_object(object)
  if (!(t in target_row) || target_row[t] == "" || target_row[t] == "-")
    return
  unit_of[object] = "(" t ") " substr(path, length(build_dir) + 2)
  unit_row[object] = target_row[t]
  unit_folder[object] = ""
  generated[object] = 1
}

# ---- The targets ---------------------------------------------------------------------

# Takes in a target: its sources of the tree, and the row they give it ("-"
# for a target of tests, benchmarks or tools, "" for one of no source of the
# tree, a space-separated list when its sources lie in several rows).
function take_target(field, count,   name, dir, n, list, i, source, rel, row, rows_seen) {
  name = field[2]
  target_type[name] = field[3]
  dir = field[4]
  target_dir[name] = dir
  target_links[name] = field[6] ";" field[7]
  target_names[++target_count] = name
  target_row[name] = ""
  n = split(field[5], list, ";")
  rows_seen = ""
  for (i = 1; i <= n; i++) {
    source = list[i]
    if (source ~ /^\$<TARGET_OBJECTS:/) {
      target_links[name] = target_links[name] ";" source
      continue
    }
    if (source == "" || source ~ /\$</)
      continue
    if (substr(source, 1, 1) != "/")
      source = dir "/" source
    source = normalize(source)
    if (place_of(source) != "tree")
      continue
    rel = tree_path(source)
    listed[rel] = name
    if (not_program_folder(rel) != "") {
      not_program_target[name] = 1
      continue
    }
    row = row_of(rel)
    if (row == "")
      continue
    if (rel ~ /\.h$/ && !(rel in header_target))
      header_target[rel] = name
    if (index(" " rows_seen " ", " " row " ") == 0)
      rows_seen = rows_seen (rows_seen == "" ? "" : " ") row
  }
  # A target of tests, benchmarks or tools may build sources of the program
  # with its own; it stays theirs.
  if (name in not_program_target)
    target_row[name] = "-"
  else if (rows_seen != "")
    target_row[name] = rows_seen
}

# Every target of the program links only targets of the rows it may use, and
# nothing of tests, benchmarks or tools.
function check_links(   i, j, k, name, n, list, other, mine, theirs, a, b, seen, m1, m2, ra, rb) {
  for (i = 1; i <= target_count; i++) {
    name = target_names[i]
    if (target_row[name] == "" || target_row[name] == "-")
      continue
    n = split(target_links[name], list, /[;<>:,$ ]+/)
    delete seen
    for (j = 1; j <= n; j++) {
      other = list[j]
      if (other == "" || other == name || !(other in target_row) || (other in seen))
        continue
      seen[other] = 1
      if (target_row[other] == "")
        continue
      if (target_row[other] == "-") {
        printf "%s: %s links %s, a target of %s: the program links nothing of tests, benchmarks " \
          "and tools (%s)\n", lists_of(target_dir[name]), name, other, comma_list(not_program), table_name
        breaches++
        continue
      }
      m1 = split(target_row[name], ra, " ")
      m2 = split(target_row[other], rb, " ")
      for (a = 1; a <= m1; a++)
        for (b = 1; b <= m2; b++)
          if (!may_use(ra[a], rb[b])) {
            printf "%s: %s (%s) links %s (%s): the %s row may link only its own targets%s (%s)\n",
              lists_of(target_dir[name]), name, ra[a], other, rb[b], ra[a],
              (reached_list(ra[a]) == "" ? "" : " and those of " reached_list(ra[a])), table_name
            breaches++
          }
    }
  }
}

# A target's list of what it builds and links, from the top of the tree.
function lists_of(dir) {
  if (dir == tree_dir)
    return "CMakeLists.txt"
  return (holds(tree_dir, dir) ? tree_path(dir) : dir) "/CMakeLists.txt"
}

# ---- The reads ----------------------------------------------------------------------

# Judges one file a unit read: a file of the tree by the rows and the window
# order, a file from outside by the outside libraries and the common headers.
function check_read(unit, row, folder, path,   where, rel, target_row_, wt, held, i, name) {
  where = place_of(path)
  if (where == "build")
    return
  if (where == "tree") {
    rel = tree_path(path)
    if (rel == unit)
      return
    held = not_program_folder(rel)
    if (held != "") {
      breach(unit, rel, "the program reads nothing of " held "/: tests, benchmarks and tools (" \
        comma_list(not_program) ") are no part of it (" table_name ")")
      return
    }
    target_row_ = row_of(rel)
    if (target_row_ == "") {
      breach(unit, rel, "a file of no row of " table_name)
      return
    }
    wt = window_of(rel)
    count_window_read(unit, rel, folder, wt)
    if (!may_use(row, target_row_)) {
      breach(unit, rel, "the " row " row may use only its own files" \
        (reached_list(row) == "" ? "" : " and those of " reached_list(row)) ", not " target_row_ " (" table_name ")")
      return
    }
    if (folder != "" && wt != "" && wt != folder && window_level[folder] <= window_level[wt]) {
      if (excepted(unit, rel)) {
        excepted_reads[unit, rel] = 1
        return
      }
      against_order[folder, wt]++
      if (window_order_enforced)
        breach(unit, rel, "the window folder " folder " lies " \
          (window_level[folder] == window_level[wt] ? "on the level of " : "below ") wt \
          " in the window order and reads only folders below it (" table_name ")")
    }
    return
  }
  for (i = 1; i <= outside_count; i++) {
    name = outsides[i]
    if (matches_any(path, outside_patterns[name])) {
      if (!((row, name) in outside_allowed))
        breach(unit, path, (rows_naming(name) == "" ? "no row" : "only " rows_naming(name)) " may include " \
          outside_what[name] " (" table_name ")", "outside " name)
      return
    }
  }
  if (row in std_only) {
    if (!matches_any(path, common_patterns["standard"]) && !matches_any(path, common_patterns["system"]))
      breach(unit, path, "the " row " row reads only the standard library, the system headers it rests on and " \
        "its own files (" table_name ")", "std-only")
    return
  }
  for (i = 1; i <= common_count; i++)
    if (matches_any(path, common_patterns[commons[i]]))
      return
  breach(unit, path, "a header of no library " table_name " names; a library's headers belong under its \"outside\" line",
    "no library")
}

# One line for each unit and file it should not have read; one for each unit
# and outside library or rule, however many of its headers it read.
function breach(unit, read, message, key) {
  if (key == "")
    key = read
  if ((unit, key) in reported)
    return
  reported[unit, key] = 1
  printf "%s reads %s: %s\n", unit, read, message
  breaches++
  if (!(unit in breach_units))
    breach_unit_count++
  breach_units[unit] = 1
}

# What the window report counts.
function count_window_read(unit, rel, folder, wt) {
  if (folder != "" && wt != "" && folder != wt) {
    if (!((folder, wt, rel) in window_file_seen)) {
      window_file_seen[folder, wt, rel] = 1
      window_reads[folder, wt]++
    }
    if (!((folder, wt, unit) in window_unit_seen)) {
      window_unit_seen[folder, wt, unit] = 1
      window_units[folder, wt]++
    }
  }
  if (rel == "questionwindow/frmMain.h" && !(unit in reads_main)) {
    reads_main[unit] = 1
    units_reading_main++
  }
}

# Headers of the tree that no unit of their own row (and, in a window folder,
# of their own folder) reads were never judged as their own: each is read on
# its own with the flags of a target that lists it.
function plan_alone(   i, rel, row, folder, t, object) {
  for (i = 1; i <= file_count; i++) {
    rel = files[i]
    if (rel !~ /\.h$/ || not_program_folder(rel) != "" || (rel in read_by_own))
      continue
    row = row_of(rel)
    t = header_target[rel]
    if (row == "" || t == "" || !(t in object_of_target))
      continue
    printf "alone|%s|%s\n", rel, object_of_target[t]
  }
}

# ---- The calls ------------------------------------------------------------------------
#
# The linker's view: a symbol an object file of the program refers to and
# another defines. A row calls only into the rows it may use; a window folder
# only into its own folder and those below it, but for the calls up that the
# table lists, each for every folder that makes it.

function is_definition(type) {
  return type ~ /^[ABCDGRSTVWiu]$/
}

function is_reference(type) {
  return type ~ /^[Uvw]$/
}

# The folder a window object's definition is of ("" for none known).
function definition_folder(object, symbol) {
  if ((object, symbol) in moc_folder)
    return moc_folder[object, symbol]
  return unit_folder[object]
}

function check_calls(   i, object, symbol, n, list, j, definer, row, folder, fine, lower_folder, f, key, dl, rl, pair, m, rows_of, hooked) {
  for (i = 1; i <= reference_count; i++) {
    object = reference_object[i]
    symbol = reference_symbol[i]
    if (!(symbol in definers))
      continue
    row = unit_row[object]
    folder = unit_folder[object]
    n = split(substr(definers[symbol], 2), list, " ")
    fine = 0
    for (j = 1; j <= n && !fine; j++)
      if (may_use(row, unit_row[list[j]]))
        fine = 1
    if (!fine) {
      dl = ""
      rl = ""
      for (j = 1; j <= n; j++) {
        if (index(", " dl ", ", ", " unit_of[list[j]] " (" unit_row[list[j]] "), "))
          continue
        dl = dl (dl == "" ? "" : ", ") unit_of[list[j]] " (" unit_row[list[j]] ")"
        rl = rl " " unit_row[list[j]]
      }
      if (!((unit_of[object], symbol) in call_told)) {
        call_told[unit_of[object], symbol] = 1
        call_breach[++call_breach_count] = unit_of[object] "|" symbol "|" dl "|" row "|" rl
      }
      wanted_names[symbol] = 1
      continue
    }
    if (folder == "")
      continue
    # A window folder: a definition outside the window folders, in its own
    # folder, in a lower one, or where no folder is known takes the call.
    fine = 0
    lower_folder = ""
    for (j = 1; j <= n && !fine; j++) {
      definer = list[j]
      if (unit_row[definer] != unit_row[object])
        fine = 1
      else {
        f = definition_folder(definer, symbol)
        if (f == "" || f == folder || window_level[f] < window_level[folder])
          fine = 1
        else
          lower_folder = f
      }
    }
    if (fine)
      continue
    up_symbol[folder, symbol] = 1
    if (!((folder, symbol) in up_unit)) {
      up_unit[folder, symbol] = unit_of[object]
      up_to[folder, symbol] = lower_folder
      up_definer[folder, symbol] = list[1]
      up_pairs[++up_pair_count] = folder SUBSEP symbol
    }
    up_units[folder, symbol] = up_units[folder, symbol] " " object
    wanted_names[symbol] = 1
  }
  # What the files the table names as defining a call define.
  for (i = 1; i <= upcall_count; i++)
    definer_file[upcall_definer[i]] = 1
  for (pair in defined_here) {
    split(pair, list, SUBSEP)
    if ((list[1] in unit_of) && (unit_of[list[1]] in definer_file)) {
      wanted_names[list[2]] = 1
      file_defines[unit_of[list[1]], list[2]] = 1
    }
  }
  demangle()
  for (pair in file_defines) {
    split(pair, list, SUBSEP)
    defines_key[list[1], call_key(name_of(list[2]))] = 1
  }
  for (i = 1; i <= call_breach_count; i++) {
    split(call_breach[i], list, "|")
    # A hook of the row that every library defining it is named for.
    key = call_key(name_of(list[2]))
    m = split(list[5], rows_of, " ")
    hooked = 1
    for (j = 1; j <= m; j++)
      if (!((list[4], key, rows_of[j]) in hook_defined_by))
        hooked = 0
    if (hooked) {
      for (j = 1; j <= m; j++)
        hook_seen[list[4], key, rows_of[j]] = 1
      continue
    }
    printf "%s calls %s, which only %s define%s: the %s row may call only into its own objects%s (%s)\n",
      list[1], name_of(list[2]), list[3], (index(list[3], ", ") ? "" : "s"), list[4],
      (reached_list(list[4]) == "" ? "" : " and those of " reached_list(list[4])), table_name
    breaches++
  }
  for (i = 1; i <= hook_count; i++) {
    m = split(hook_definers[i], rows_of, " ")
    for (j = 1; j <= m; j++)
      if (!((hook_row[i], hook_name[i], rows_of[j]) in hook_seen)) {
        printf "%s:%d: no object of the %s row calls %s as %s defines it\n", table_name, hook_line[i], hook_row[i],
          hook_name[i], rows_of[j]
        breaches++
      }
  }
  # The calls up the objects show, by folder and call.
  for (i = 1; i <= up_pair_count; i++) {
    split(up_pairs[i], list, SUBSEP)
    folder = list[1]
    symbol = list[2]
    key = call_key(name_of(symbol))
    seen_call[folder, key] = 1
    if (!((folder, key) in seen_call_units))
      seen_call_units[folder, key] = ""
    seen_call_units[folder, key] = seen_call_units[folder, key] up_units[folder, symbol]
    if ((folder, key) in upcall_listed)
      continue
    if ((folder, key) in told)
      continue
    told[folder, key] = 1
    printf "%s calls %s, which %s defines: a call from the window folder %s up to %s needs its folder on the " \
      "line \"window-upcall | %s | ...\" of %s\n", up_unit[folder, symbol], name_of(symbol),
      unit_of[up_definer[folder, symbol]], folder, up_to[folder, symbol], key, table_name
    breaches++
  }
}

# A demangled name as the table names a call: without its parameters.
function call_key(name,   depth, i, c) {
  sub(/[ \t]+(const|volatile|noexcept|&|&&)*$/, "", name)
  while (name ~ / (const|volatile|noexcept)$/ || name ~ /&$/)
    sub(/ ?(const|volatile|noexcept|&&|&)$/, "", name)
  if (substr(name, length(name), 1) != ")")
    return name
  depth = 0
  for (i = length(name); i > 0; i--) {
    c = substr(name, i, 1)
    if (c == ")")
      depth++
    else if (c == "(") {
      depth--
      if (depth == 0)
        return substr(name, 1, i - 1)
    }
  }
  return name
}

function demangle(   file, symbol, cmd, line, count, i) {
  file = scratch "/symbols"
  count = 0
  printf "" > file
  for (symbol in wanted_names) {
    order[++count] = symbol
    print symbol > file
  }
  close(file)
  if (count == 0)
    return
  cmd = "c++filt < '" file "'"
  i = 0
  while ((cmd | getline line) > 0)
    demangled[order[++i]] = line
  close(cmd)
}

function name_of(symbol) {
  return (symbol in demangled) ? demangled[symbol] : symbol
}

# Every call up the table lists is made from the folders it names and no
# other, through its header, defined where it says, and leads up.
function check_upcalls(   i, n, list, j, folder, key, header_folder, definer_folder, units, m, ulist, k, bare, object) {
  for (i = 1; i <= upcall_count; i++) {
    key = upcall_name[i]
    header_folder = window_of(upcall_header[i])
    definer_folder = window_of(upcall_definer[i])
    if (header_folder == "" || definer_folder == "" || window_level[header_folder] >= window_level[definer_folder]) {
      printf "%s:%d: the call %s does not lead from a window folder up to a higher one\n", table_name, upcall_line[i], key
      breaches++
    }
    bare = key
    sub(/^.*::/, "", bare)
    if (!file_names(upcall_header[i], bare)) {
      printf "%s:%d: %s does not declare %s\n", table_name, upcall_line[i], upcall_header[i], key
      breaches++
    }
    if (!((upcall_definer[i], key) in defines_key)) {
      printf "%s:%d: %s does not define %s\n", table_name, upcall_line[i], upcall_definer[i], key
      breaches++
    }
    n = split(upcall_callers[i], list, " ")
    for (j = 1; j <= n; j++) {
      folder = list[j]
      if (!((folder, key) in seen_call)) {
        printf "%s:%d: no object of %s calls %s; take %s off its line\n", table_name, upcall_line[i], folder, key, folder
        breaches++
        continue
      }
      if (window_level[folder] >= window_level[definer_folder]) {
        printf "%s:%d: the call %s does not lead from %s up to a higher folder\n", table_name, upcall_line[i], key, folder
        breaches++
      }
      m = split(seen_call_units[folder, key], ulist, " ")
      for (k = 1; k <= m; k++) {
        object = ulist[k]
        if (!((object, upcall_header[i]) in object_read)) {
          printf "%s calls %s without reading %s, where %s says it is declared\n", unit_of[object], key,
            upcall_header[i], table_name
          breaches++
        }
      }
    }
  }
}

# Whether a file of the tree holds a text.
function file_names(path, text,   line, found) {
  found = 0
  while ((getline line < (tree_dir "/" path)) > 0)
    if (index(line, text)) {
      found = 1
      break
    }
  close(tree_dir "/" path)
  return found
}

# ---- The documents ------------------------------------------------------------

function code_list(words, separator,   n, list, i, out) {
  n = split(words, list, " ")
  out = ""
  for (i = 1; i <= n; i++)
    out = out (i > 1 ? separator : "") "`" list[i] "`"
  return out
}

function outside_text(name,   n, list, i, out) {
  if (name in std_only)
    return "the standard library only"
  out = row_qt[name]
  n = split(row_outside[name], list, " ")
  for (i = 1; i <= n; i++)
    out = out (out == "" ? "" : "; ") outside_what[list[i]]
  return out == "" ? "—" : out
}

function window_order_doc(   n, list, i, out) {
  n = split(window_order_text, list, " ")
  out = ""
  for (i = 1; i <= n; i++) {
    if (list[i] == "<")
      out = out " → "
    else
      out = out (i > 1 && list[i - 1] != "<" ? ", " : "") "`" list[i] "`"
  }
  return out
}

function hacking_block(   i, j, name, folder, any) {
  print "| Name | Folder | Target | May include | Outside libraries |"
  print "|---|---|---|---|---|"
  for (i = 1; i <= row_count; i++) {
    name = rows[i]
    printf "| %s | %s | %s | %s | %s |\n", name, code_list(row_folders[name], ", "), row_target[name],
      (row_may[name] == "" ? "—" : comma_list(row_may[name])), outside_text(name)
  }
  print ""
  print wrapped("Window folders, lowest first: " window_order_doc() ". A window folder reads only folders on lower levels (" \
    (window_order_enforced ? "checked" : "not checked yet") "; " (exception_count + 0) " exception" (exception_count == 1 ? "" : "s") \
    "). " common_summary() " " not_program_summary(), "")
  for (i = 1; i <= hook_count; i++) {
    print ""
    print wrapped("The " hook_row[i] " row calls `" hook_name[i] "`, which each library taking its objects in defines: " \
      comma_list(hook_definers[i]) " (a `row-hook` line of the table; a row calls into no other row above it).", "")
  }
  if (upcall_count > 0) {
    print ""
    print "Calls from a window folder up to a higher one, listed for each folder that makes them (the check fails on a call"
    print "up that the object files show and this list lacks, and on a listed call no object makes):"
    print ""
    for (i = 1; i <= window_count; i++) {
      folder = windows[i]
      any = 0
      for (j = 1; j <= upcall_count; j++)
        if ((folder, upcall_name[j]) in upcall_listed) {
          if (!any)
            printf "- `%s`:\n", folder
          any = 1
          print wrapped(sprintf("  - `%s` (`%s`, defined in `%s`)%s", upcall_name[j], upcall_header[j], upcall_definer[j],
            (upcall_loads[j] == "" ? "; loads no window" : "; loads " upcall_loads[j] ", when not loaded")), "    ")
        }
    }
  }
}

# The floors of the window folders, highest first, each with the calls that
# reach it from below.
function floors_block(   level, top, i, j, folder, names, any, head, callers) {
  top = 0
  for (i = 1; i <= window_count; i++)
    if (window_level[windows[i]] > top)
      top = window_level[windows[i]]
  print "```"
  for (level = top; level >= 1; level--) {
    names = ""
    for (i = 1; i <= window_count; i++)
      if (window_level[windows[i]] == level)
        names = names (names == "" ? "" : ", ") windows[i]
    head = sprintf(" %d  %-18s", level, names)
    any = 0
    for (i = 1; i <= window_count; i++) {
      if (window_level[windows[i]] >= level)
        continue
      folder = windows[i]
      callers = ""
      for (j = 1; j <= upcall_count; j++)
        if (window_of(upcall_definer[j]) != "" && window_level[window_of(upcall_definer[j])] == level &&
            ((folder, upcall_name[j]) in upcall_listed))
          callers = callers " " short_name(upcall_name[j])
      if (callers == "")
        continue
      print wrapped_after(head "<-- " folder ": ", comma_list(callers))
      head = sprintf("    %-18s", "")
      any = 1
    }
    if (!any)
      print (level == 1 ? head "(no call up: only the layers lie below it)" : sprintf(" %d  %s", level, names))
  }
  print "    ---- below the windows: questiondb, widgets, art, speechsetup, then platform/ (forms, data, print, ...);"
  print "         the control libraries only by class id through platform/com"
  print "```"
}

function short_name(name) {
  sub(/^.*::/, "", name)
  return name
}

# A line that starts with `head` as it stands and goes on with the words of
# `text`, wrapped at 120 characters under the start of the text.
function wrapped_after(head, text) {
  return wrap_words(head, text, sprintf("%" length(head) "s", ""))
}

# Words wrapped into lines of at most 120 characters, the later ones indented.
function wrapped(text, indent,   lead) {
  lead = ""
  if (match(text, /^ +/))
    lead = substr(text, 1, RLENGTH)
  return wrap_words(lead, substr(text, length(lead) + 1), indent)
}

# The words of `text` after `head`, a new line begun with `indent` before a
# word that would pass 120 characters.
function wrap_words(head, text, indent,   n, list, i, line, out) {
  n = split(text, list, " ")
  line = head
  out = ""
  for (i = 1; i <= n; i++) {
    if (line != head && line != indent && length(line) + 1 + length(list[i]) > 120) {
      out = out line "\n"
      line = indent list[i]
    } else {
      line = line (line == head || line == indent ? "" : " ") list[i]
    }
  }
  return out line
}

# The rows grouped by what they may include, in the table's order.
function readme_block(   i, name, group_count, key) {
  group_count = 0
  for (i = 1; i <= row_count; i++) {
    name = rows[i]
    key = row_may[name]
    if (!(key in group_of)) {
      group_of[key] = ++group_count
      group_may[group_count] = key
    }
    group_members[group_of[key]] = group_members[group_of[key]] " " name
  }
  print "Each library may include, besides its own files, only those of the libraries listed after it, and with them what"
  print "those may include (the names are the rows of `scripts/layers.table`, which gives their folders):"
  print ""
  for (i = 1; i <= group_count; i++)
    print wrapped("- " comma_list(group_members[i]) ": " (group_may[i] == "" ? "nothing of the program" : comma_list(group_may[i])), "  ")
  print ""
  print wrapped("Outside libraries: " outside_summary() ". " common_summary() " " not_program_summary(), "")
}

function outside_summary(   i, out) {
  out = ""
  for (i = 1; i <= outside_count; i++)
    out = out (i == 1 ? "" : "; ") outside_what[outsides[i]] " only in " rows_naming(outsides[i])
  for (i = 1; i <= row_count; i++)
    if (rows[i] in std_only)
      out = out "; " rows[i] " includes the standard library only"
  return out
}

function not_program_summary() {
  return "Tests, benchmarks and tools (" code_list(not_program, ", ") ") may include anything; the program includes none of them."
}

function common_summary(   i, out) {
  out = ""
  for (i = 1; i <= common_count; i++)
    out = out (i == 1 ? "" : ", ") common_what[commons[i]]
  return "Every row may include " out ", and files the build makes (a standard-only row the standard library and the" \
    " system headers it rests on);" \
    " an outside header of no library named here is refused."
}

# ---- The window report --------------------------------------------------------

function window_report(   i, j, a, b, any, total, accepted, key) {
  print "Reads between window folders (from -> to: files read, by how many units):"
  for (i = 1; i <= window_count; i++)
    for (j = 1; j <= window_count; j++) {
      a = windows[i]
      b = windows[j]
      if ((a, b) in window_reads)
        printf "  %s -> %s: %d files read by %d units\n", a, b, window_reads[a, b], window_units[a, b]
    }
  print "Both-way pairs:"
  any = 0
  for (i = 1; i <= window_count; i++)
    for (j = i + 1; j <= window_count; j++) {
      a = windows[i]
      b = windows[j]
      if (((a, b) in window_reads) && ((b, a) in window_reads)) {
        printf "  %s <-> %s (%d and %d files)\n", a, b, window_reads[a, b], window_reads[b, a]
        any = 1
      }
    }
  if (!any)
    print "  none"
  printf "Units reading questionwindow/frmMain.h: %d\n", units_reading_main
  printf "Files of questionwindow/ read by questionsets/: %d\n", window_reads["questionsets", "questionwindow"] + 0
  printf "Window order: %s (%s)\n", window_order_text, (window_order_enforced ? "enforced" : "not enforced")
  print "Reads against the window order, by pair:"
  total = 0
  for (i = 1; i <= window_count; i++)
    for (j = 1; j <= window_count; j++)
      if ((windows[i], windows[j]) in against_order) {
        printf "  %s -> %s: %d\n", windows[i], windows[j], against_order[windows[i], windows[j]]
        total += against_order[windows[i], windows[j]]
      }
  accepted = 0
  for (key in excepted_reads)
    accepted++
  printf "  %d in all, %d accepted as exceptions\n", total, accepted
}

# ---- The pass -----------------------------------------------------------------

FNR == NR {
  read_table_line()
  next
}

FNR == 1 {
  check_table()
  if (table_errors > 0)
    exit 2
}

{
  count = split($0, field, "|")
  kind = field[1]
}

kind == "tree" { tree_dir = field[2]; next }
kind == "build" { build_dir = field[2]; next }
# A build folder inside the tree holds no source of it.
kind == "file" {
  if (build_dir == "" || place_of(tree_dir "/" field[2]) != "build")
    files[++file_count] = field[2]
  next
}
kind == "target" { take_target(field, count); next }

kind == "read" {
  object = field[2]
  path = field[3]
  if (object != last_object) {
    last_object = object
    take_object(object, path)
    source_path[object] = path
    if (object in unit_of) {
      t = target_of_object(object)
      if (t != "" && !(t in object_of_target) && !(object in generated))
        object_of_target[t] = object
    }
    next
  }
  if (!(object in unit_of))
    next
  object_read[object, (place_of(path) == "tree" ? tree_path(path) : path)] = 1
  if (place_of(path) == "tree") {
    rel = tree_path(path)
    if (row_of(rel) == unit_row[object] && window_of(rel) == unit_folder[object])
      read_by_own[rel] = 1
  }
  unit_reads[++unit_read_count] = object SUBSEP path
  next
}

# The units whose object is gone or older than a file it was made from (or
# made from a file that is gone), and the program's sources no object was
# made from.
function plan_stale(   i, object, pair, rel, made) {
  for (i = 1; i <= object_count; i++) {
    object = objects[i]
    if (place_of(source_path[object]) == "tree")
      made[tree_path(source_path[object])] = 1
    if (!(object in unit_of))
      continue
    if (object_stamp[object] == "")
      stale(object, "is gone")
    else if (!(source_path[object] in stamp))
      stale(object, "was made from " source_path[object] ", which is gone")
    else if (stamp[source_path[object]] > object_stamp[object] + 0)
      stale(object, "is older than " source_path[object])
  }
  for (i = 1; i <= unit_read_count; i++) {
    split(unit_reads[i], pair, SUBSEP)
    object = pair[1]
    if (object_stamp[object] == "")
      continue
    if (!(pair[2] in stamp))
      stale(object, "read " pair[2] ", which is gone")
    else if (stamp[pair[2]] > object_stamp[object] + 0)
      stale(object, "is older than " pair[2])
  }
  for (rel in listed)
    if (rel ~ /\.cpp$/ && target_row[listed[rel]] != "" && target_row[listed[rel]] != "-" && !(rel in made))
      printf "stale|%s is not compiled yet\n", rel
}

# One line for each object the build has yet to make again.
function stale(object, why) {
  if (object in told_stale)
    return
  told_stale[object] = 1
  printf "stale|%s %s\n", object, why
}

kind == "stamp" { stamp[field[2]] = field[3] + 0; next }
kind == "object-stamp" { object_stamp[field[2]] = field[3]; next }

kind == "alone" {
  header = field[2]
  object = "alone:" header
  if (!(object in unit_of)) {
    unit_of[object] = header
    unit_row[object] = row_of(header)
    unit_folder[object] = window_of(header)
    alone_count++
  }
  unit_reads[++unit_read_count] = object SUBSEP field[3]
  next
}

kind == "alone-failed" {
  printf "%s: could not be read on its own with its target's flags: %s\n", field[2], field[3]
  breaches++
  next
}

kind == "sym" {
  object = field[2]
  if (!(object in unit_of))
    next
  if (is_definition(field[3])) {
    if (!((object, field[4]) in defined_here)) {
      defined_here[object, field[4]] = 1
      definers[field[4]] = definers[field[4]] " " object
    }
  } else if (is_reference(field[3])) {
    reference_object[++reference_count] = object
    reference_symbol[reference_count] = field[4]
  }
  next
}

kind == "moc-def" {
  moc_folder[field[2], field[3]] = window_of(field[4])
  next
}

END {
  if (table_errors > 0)
    exit 2
  if (mode == "hacking" || mode == "readme" || mode == "floors") {
    if (FNR == NR)
      check_table()
    if (table_errors > 0)
      exit 2
    if (mode == "hacking")
      hacking_block()
    else if (mode == "readme")
      readme_block()
    else
      floors_block()
    exit 0
  }
  if (mode == "rows") {
    for (i = 1; i <= file_count; i++)
      printf "row|%s|%s\n", files[i], (not_program_folder(files[i]) == "" ? row_of(files[i]) : "")
    exit 0
  }
  if (mode == "first-unreached") {
    if (FNR == NR)
      check_table()
    for (j = 1; j <= row_count; j++)
      for (i = 1; i <= row_count; i++) {
        split(row_folders[rows[i]], list, " ")
        if (rows[i] != rows[j] && !may_use(rows[j], rows[i]) && list[1] !~ /\.(cpp|h)$/) {
          print rows[j] "|" rows[i]
          break
        }
      }
    exit 0
  }
  if (mode == "plan") {
    for (i = 1; i <= object_count; i++)
      if (objects[i] in unit_of)
        printf "%s|%s\n", (objects[i] in generated && unit_row[objects[i]] == window_row[windows[1]] ? "moc" : "object"), objects[i]
    plan_alone()
    plan_stale()
    exit breaches > 0 ? 1 : 0
  }
  if (object_count == 0) {
    print "check-layers: the build under " build_dir " holds no dependency records; build it first"
    exit 2
  }
  for (i = 1; i <= file_count; i++)
    if (not_program_folder(files[i]) == "" && !(files[i] in listed)) {
      printf "%s: no target of the build lists it\n", files[i]
      unlisted++
    }
  for (i = 1; i <= unit_read_count; i++) {
    split(unit_reads[i], pair, SUBSEP)
    object = pair[1]
    check_read(unit_of[object], unit_row[object], unit_folder[object], pair[2])
  }
  check_links()
  check_calls()
  check_upcalls()
  if (mode == "report") {
    window_report()
    exit 0
  }
  status = 0
  if (unlisted > 0) {
    printf "check-layers: %d source(s) no target lists\n", unlisted
    status = 1
  }
  units = 0
  for (object in unit_of)
    units++
  if (breaches > 0) {
    printf "check-layers: %d breach(es) of the layers, in the reads of %d unit(s), the calls and the links\n",
      breaches, breach_unit_count
    status = 1
  } else {
    printf "check-layers: %d units (%d of them headers read on their own), their calls and %d targets keep to %s\n",
      units, alone_count, target_count, table_name
  }
  exit status
}
