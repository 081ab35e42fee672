#!/usr/bin/env bash
# Checks that the program keeps to its layers, as scripts/layers.table gives
# them, by what its build saw:
#   scripts/check-layers.sh [build]                  checks a built tree (default: this tree's build/)
#   scripts/check-layers.sh --window-report [build]  counts the reads between window folders
#   scripts/check-layers.sh --check-docs [tree]      fails when the table's blocks in HACKING.md
#                                                    and README.md differ from the table
#   scripts/check-layers.sh --write-docs [tree]      rewrites those blocks from the table
#   scripts/check-layers.sh --self-test              builds small trees with every kind of
#                                                    breach planted and proves the check on them
# The files each translation unit read come from the compiler's dependency
# records (ninja -t deps, symlinks resolved), so an include is judged by the
# file it reached however its line is written; headers that no unit of their
# own layer reads are read on their own with their target's flags. The calls
# come from the object files' symbols (nm), the links from the targets as
# CMake holds them (cmake/TargetGraph.cmake). The build must be complete.
# Every breach is named; any fails the run. check-layers.awk judges.
set -uo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
TABLE=${TABLE:-$HERE/layers.table}
TABLE_NAME=scripts/layers.table

# The tree's sources, as paths from its top; build trees and hidden folders
# are passed over.
tree_files() { # tree
  (cd "$1" && find . \( -path './.*' -o -path ./build -o -path './build-*' \) -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | LC_ALL=C sort)
}

# The files each object file's compiler read, "read|object|real path", the
# object's source first.
object_reads() { # build scratch
  local build=$1 scratch=$2
  ninja -C "$build" -t deps >"$scratch/deps" || return 2
  awk '/^[^ ].*: #deps/ { object = $1; sub(/:$/, "", object); next }
       /^    / { sub(/^    /, ""); print object "\t" $0 }' "$scratch/deps" >"$scratch/pairs"
  cut -f2 "$scratch/pairs" | LC_ALL=C sort -u >"$scratch/paths"
  (cd "$build" && xargs -d '\n' realpath -m -- <"$scratch/paths") >"$scratch/real" || return 2
  awk -F'\t' 'FILENAME == ARGV[1] { path[FNR] = $0; next }
              FILENAME == ARGV[2] { real[path[FNR]] = $0; next }
              { print "read|" $1 "|" real[$2] }' "$scratch/paths" "$scratch/real" "$scratch/pairs"
  # When each file and object was last written, to tell a build left
  # incomplete (an object that is gone has none).
  LC_ALL=C sort -u "$scratch/real" | xargs -d '\n' -r stat -c 'stamp|%n|%.9Y' -- 2>/dev/null
  cut -f1 "$scratch/pairs" | uniq | LC_ALL=C sort -u |
    (cd "$build" && xargs -d '\n' -r stat -c 'object-stamp|%n|%.9Y' -- 2>/dev/null)
  return 0
}

# The symbols of the program's object files, "sym|object|type|symbol", from
# the objects named "object|..." or "moc|..." in the plan.
object_symbols() { # build plan
  (cd "$1" && sed -n 's/^\(object\|moc\)|//p' "$2" | xargs -d '\n' -r nm -A --) 2>/dev/null |
    awk '{ colon = index($0, ":"); object = substr($0, 1, colon - 1); n = split(substr($0, colon + 1), f, " ")
           if (n == 3 && f[2] ~ /^[A-Zuvw]$/) print "sym|" object "|" f[2] "|" f[3]
           else if (n == 2 && f[1] ~ /^[Uvw]$/) print "sym|" object "|" f[1] "|" f[2] }'
}

# Which header of the tree each definition of a generated object of the
# windows (meta-object code) comes from, "moc-def|object|symbol|header",
# through the debug information's source lines: the meta-object file a
# definition lies in, and the header that file was made from.
moc_definitions() { # build tree plan scratch
  local build=$1 tree=$2 plan=$3 scratch=$4
  grep -q '^moc|' "$plan" || return 0
  (cd "$build" && find . -path '*_autogen/*' -name 'moc_*.cpp' | sed 's|^\./||') >"$scratch/mocs"
  (cd "$build" && sed -n 's/^moc|//p' "$plan" | xargs -d '\n' -r nm -l -A --defined-only --) 2>/dev/null |
    awk -v build="$build" -v tree="$tree" '
      FILENAME == ARGV[1] { tail = $0; sub(/^.*\/([^\/]+_autogen\/)/, "&", tail)
                            match($0, /[^\/]+_autogen\/[^\/]+\/moc_[^\/]+\.cpp$/)
                            if (RSTART) moc_at[substr($0, RSTART)] = $0
                            next }
      {
        colon = index($0, ":"); object = substr($0, 1, colon - 1)
        split(substr($0, colon + 1), part, "\t")
        n = split(part[1], f, " "); symbol = f[n]
        file = part[2]; sub(/:[0-9]+$/, "", file)
        if (!match(file, /[^\/]+_autogen\/[^\/]+\/moc_[^\/]+\.cpp$/)) next
        tail = substr(file, RSTART)
        if (!(tail in moc_at)) next
        if (!(tail in header)) header[tail] = made_from(build "/" moc_at[tail])
        if (header[tail] != "") print "moc-def|" object "|" symbol "|" header[tail]
      }
      # The header a meta-object file includes first, from the top of the tree.
      function made_from(moc,   line, dir, path, n, part, i, kept, stack, out) {
        path = ""
        while ((getline line < moc) > 0)
          if (line ~ /^#include "/) { path = line; break }
        close(moc)
        if (path == "") return ""
        sub(/^#include "/, "", path); sub(/".*$/, "", path)
        dir = moc; sub(/\/[^\/]*$/, "", dir)
        if (substr(path, 1, 1) != "/") path = dir "/" path
        n = split(path, part, "/"); kept = 0
        for (i = 1; i <= n; i++) {
          if (part[i] == "" || part[i] == ".") continue
          if (part[i] == ".." && kept > 0) kept--; else stack[++kept] = part[i]
        }
        out = ""
        for (i = 1; i <= kept; i++) out = out "/" stack[i]
        return index(out, tree "/") == 1 ? substr(out, length(tree) + 2) : ""
      }' "$scratch/mocs" -
}

# Headers read on their own, "alone|header|real path": each preprocessed with
# the compile command of an object of a target that lists it, its output and
# source swapped for the header and its dependency record for the files read.
alone_reads() { # build tree plan scratch
  local build=$1 tree=$2 plan=$3 scratch=$4 header object command index=0
  mkdir -p "$scratch/alone"
  while IFS='|' read -r _ header object; do
    index=$((index + 1))
    command=$(ninja -C "$build" -t commands -s "$object" | tail -n 1) || return 2
    command=$(sed -E 's/ -MD( -MT [^ ]+)?( -MF [^ ]+)?//; s/ -o [^ ]+ -c [^ ]+$//; s/^[^ ]*ccache //' <<<"$command")
    printf '%s|%s\n' "$header" "$command -x c++ -M -MF $scratch/alone/$index.d $tree/$header -o /dev/null" \
      >"$scratch/alone/$index.job"
  done < <(grep '^alone|' "$plan")
  ls "$scratch/alone" | grep '\.job$' | sed 's/\.job$//' |
    xargs -r -P "${CMAKE_BUILD_PARALLEL_LEVEL:-3}" -I{} bash -c '
      IFS="|" read -r header command <"$1/{}.job"
      cd "$2" && eval "$command" 2>"$1/{}.err" || true' _ "$scratch/alone" "$build"
  for job in "$scratch"/alone/*.job; do
    [[ -e $job ]] || continue
    index=${job%.job}
    header=$(cut -d'|' -f1 <"$job")
    if [[ ! -s $index.d ]]; then
      printf 'alone-failed|%s|%s\n' "$header" "$(grep -m1 -i 'error' "$index.err" | tr '|' '/')"
      continue
    fi
    sed 's/\\$//' "$index.d" | tr ' ' '\n' | sed '/^$/d;/:$/d' | (cd "$build" && xargs -d '\n' realpath -m --) |
      awk -v header="$header" '{ print "alone|" header "|" $0 }'
  done
}

# Everything the judge needs of a built tree, on stdout; fails when the build
# is not complete.
gather() { # build scratch
  local build tree scratch=$2 pending
  build=$(realpath "$1") || return 2
  if [[ ! -f $build/build.ninja || ! -f $build/CMakeCache.txt ]]; then
    echo "check-layers: $1 is no build folder made by CMake with Ninja; build the tree first (scripts/build.sh)" >&2
    return 2
  fi
  tree=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  tree=$(realpath "$tree") || return 2
  # CMake must run when a list changed since it last did.
  pending=$(find "$tree" \( -path "$build" -o -path "$tree/.*" -o -path "$tree/build" -o -path "$tree/build-*" \) \
    -prune -o \( -name CMakeLists.txt -o -name '*.cmake' \) -newer "$build/build.ninja" -print | head -3)
  if [[ -n $pending ]]; then
    echo "check-layers: the build under $build is not complete; build it first (scripts/build.sh). Changed since" \
      "CMake ran: $(echo $pending)" >&2
    return 2
  fi
  if [[ ! -f $build/target-graph.txt ]]; then
    echo "check-layers: $build/target-graph.txt is missing: the tree's CMakeLists.txt includes cmake/TargetGraph.cmake" >&2
    return 2
  fi
  {
    echo "tree|$tree"
    echo "build|$build"
    tree_files "$tree" | sed 's/^/file|/'
    cat "$build/target-graph.txt"
    object_reads "$build" "$scratch" || return 2
  } >"$scratch/facts"
  awk -v mode=plan -v table_name="$TABLE_NAME" -f "$HERE/check-layers.awk" "$TABLE" "$scratch/facts" |
    grep '^\(object\|moc\|alone\|stale\)|' >"$scratch/plan"
  # The compiler's records hold for a build that is complete: every source of
  # the program compiled, and no object older than a file it was made from.
  if grep -q '^stale|' "$scratch/plan"; then
    echo "check-layers: the build under $build is not complete; build it first (scripts/build.sh):" >&2
    sed -n 's/^stale|//p' "$scratch/plan" | head -3 >&2
    return 2
  fi
  {
    cat "$scratch/facts"
    alone_reads "$build" "$tree" "$scratch/plan" "$scratch" || return 2
    object_symbols "$build" "$scratch/plan"
    moc_definitions "$build" "$tree" "$scratch/plan" "$scratch"
  }
}

judge() { # mode build
  local scratch status
  scratch=$(mktemp -d) || return 2
  if ! gather "$2" "$scratch" >"$scratch/all"; then
    rm -rf "$scratch"
    return 2
  fi
  awk -v mode="$1" -v table_name="$TABLE_NAME" -v scratch="$scratch" -f "$HERE/check-layers.awk" "$TABLE" "$scratch/all"
  status=$?
  rm -rf "$scratch"
  return $status
}

# ---- The documents -------------------------------------------------------------

# The blocks the table writes into the documents: "document:block:marker".
DOCS=("HACKING.md:hacking:layers" "HACKING.md:floors:floors" "README.md:readme:layers")

begin_mark() { echo "<!-- $1: generated from scripts/layers.table by scripts/check-layers.sh --write-docs -->"; }
end_mark() { echo "<!-- $1: end -->"; }

# A document's text (stdin) with one block as the table gives it, on stdout.
block_from_table() { # document-name block marker
  local block begin end
  block=$(awk -v mode="$2" -v table_name="$TABLE_NAME" -f "$HERE/check-layers.awk" "$TABLE") || return 2
  begin=$(begin_mark "$3")
  end=$(end_mark "$3")
  BLOCK=$block awk -v begin="$begin" -v end="$end" -v name="$1" '
    $0 == begin { print; print ENVIRON["BLOCK"]; inside = 1; found++; next }
    $0 == end { inside = 0 }
    !inside { print }
    END {
      if (found != 1 || inside) {
        printf "%s: needs one block between \"%s\" and \"%s\"\n", name, begin, end > "/dev/stderr"
        exit 2
      }
    }'
}

# A document as the table gives all its blocks, on stdout.
doc_from_table() { # tree document
  local text entry
  text=$(cat "$1/$2") || return 2
  for entry in "${DOCS[@]}"; do
    IFS=: read -r doc block marker <<<"$entry"
    [[ $doc == "$2" ]] || continue
    text=$(printf '%s\n' "$text" | block_from_table "$2" "$block" "$marker") || return 2
  done
  printf '%s\n' "$text"
}

documents() {
  local entry
  for entry in "${DOCS[@]}"; do echo "${entry%%:*}"; done | uniq
}

check_docs() { # tree
  local doc wanted status=0
  for doc in $(documents); do
    wanted=$(doc_from_table "$1" "$doc") || return 2
    if [[ $wanted != "$(cat "$1/$doc")" ]]; then
      echo "$doc: a block differs from $TABLE_NAME (scripts/check-layers.sh --write-docs rewrites it):"
      diff -u "$1/$doc" <(printf '%s\n' "$wanted") | tail -n +3
      status=1
    fi
  done
  ((status == 0)) && echo "check-layers: HACKING.md and README.md quote $TABLE_NAME as it is"
  return $status
}

write_docs() { # tree
  local doc wanted
  for doc in $(documents); do
    wanted=$(doc_from_table "$1" "$doc") || return 2
    printf '%s\n' "$wanted" >"$1/$doc"
  done
}

# ---- The self-test ---------------------------------------------------------------------
#
# A small tree made from the table is built with CMake and Ninja as the
# program is: a library for every row, named as the row's first target, with
# a header and a source in the row's first folder (a window folder each its
# own), linking what the row may include. Built clean it must pass; built
# again with every kind of breach planted, each must be named, and nothing
# else.

# The includes of each outside library, as a source of a row that may use it
# writes them.
declare -A OUTSIDE_INCLUDE=(
  [sqlite]='<sqlite3.h>'
  [espeak-ng]='<espeak-ng/speak_lib.h>'
  [hunspell]='<hunspell/hunspell.hxx>'
  [mythes]='<cstdio> <mythes.hxx>'
  [loader]='<dlfcn.h>'
)

# The table's rows as "row|first folder|may include|outside|target".
table_rows() {
  awk -F'|' '$1 ~ /^row[ \t]*$/ {
    for (i = 2; i <= NF; i++) { gsub(/^[ \t]+|[ \t]+$/, "", $i) }
    split($3, folders, " "); target = $6
    if (match(target, /`[^`]+`/)) target = substr(target, RSTART + 1, RLENGTH - 2); else target = "row_" $2
    gsub(/[^A-Za-z0-9_]/, "_", target)
    print $2 "|" folders[1] "|" $4 "|" $5 "|" target
  }' "$TABLE"
}

# The window folders, lowest first, "folder level".
table_windows() {
  awk -F'|' '$1 ~ /^window-order[ \t]*$/ {
    n = split($2, word, " "); level = 1
    for (i = 1; i <= n; i++) if (word[i] == "<") level++; else print word[i], level
  }' "$TABLE"
}

# The table's rows, once: ROWS in order, and for each its first folder, may
# include, outside libraries, target, and where its header and source lie:
# "<folder>/Layer" for a folder, the pattern with "Layer" for its "*", and
# for a file the file itself and no header.
load_rows() {
  local name folder may outside target base
  ROWS=()
  declare -gA ROW_FOLDER=() ROW_MAY=() ROW_OUTSIDE=() ROW_TARGET=() ROW_HEADER=() ROW_SOURCE=()
  while IFS='|' read -r name folder may outside target; do
    ROWS+=("$name")
    ROW_FOLDER[$name]=$folder ROW_MAY[$name]=${may#-} ROW_OUTSIDE[$name]=$outside ROW_TARGET[$name]=$target
    case $folder in
    *\**) base=${folder//\*/Layer} ;;
    *.cpp | *.h) base="" ;;
    *) base=$folder/Layer ;;
    esac
    if [[ -n $base ]]; then
      ROW_HEADER[$name]=$base.h ROW_SOURCE[$name]=$base.cpp
    else
      ROW_HEADER[$name]="" ROW_SOURCE[$name]=$folder
    fi
  done < <(table_rows)
}

# Leading and trailing blanks taken off a variable's value.
trim_var() { # name
  local -n value=$1
  value=${value#"${value%%[![:space:]]*}"}
  value=${value%"${value##*[![:space:]]}"}
}

add_line() { # file line...
  [[ -d ${1%/*} || ${1%/*} == "$1" ]] || mkdir -p "${1%/*}"
  local file=$1
  shift
  printf '%s\n' "$@" >>"$file"
}

# The clean tree: every row reads what it may and calls down, every window
# folder reads and calls the folders below it, the listed calls up are made
# from the folders that make them, and tests read anything.
write_clean_tree() { # tree
  local tree=$1 name header source other lib call head definer callers loads fn
  for name in "${ROWS[@]}"; do
    header=${ROW_HEADER[$name]}
    source=${ROW_SOURCE[$name]}
    fn=${name//-/_}_layer
    if [[ -n $header ]]; then
      add_line "$tree/$header" '#pragma once' "void $fn();"
      add_line "$tree/$source" "#include \"$header\""
    fi
    for other in ${ROW_MAY[$name]}; do
      [[ -n ${ROW_HEADER[$other]} ]] && add_line "$tree/$source" "#include \"${ROW_HEADER[$other]}\""
    done
    for lib in ${ROW_OUTSIDE[$name]}; do
      [[ $lib == - ]] && continue
      if [[ $lib == std-only ]]; then
        add_line "$tree/$source" '#include <string>'
      elif [[ -n ${OUTSIDE_INCLUDE[$lib]:-} ]]; then
        for header in ${OUTSIDE_INCLUDE[$lib]}; do
          add_line "$tree/$source" "#include $header"
        done
      else
        add_line "$tree/$source" "#error the self-test knows no header of the outside library $lib"
      fi
    done
    add_line "$tree/$source" "void ${fn}_calls()" "{"
    for other in ${ROW_MAY[$name]}; do
      [[ -n ${ROW_HEADER[$other]} ]] && add_line "$tree/$source" "    ${other//-/_}_layer();"
    done
    add_line "$tree/$source" "}"
    [[ -n ${ROW_HEADER[$name]} ]] && add_line "$tree/$source" "void $fn() {}"
  done
  # The window folders, each reading and calling the last one of the level
  # below it.
  local level below="" below_level=0 last="" last_level=0
  while read -r folder level; do
    if ((level != last_level)); then
      below=$last below_level=$last_level
    fi
    add_line "$tree/$folder/Window.h" '#pragma once' "void ${folder}_window();"
    add_line "$tree/$folder/Window.cpp" "#include \"$folder/Window.h\""
    if [[ -n $below ]]; then
      add_line "$tree/$folder/Window.cpp" "#include \"$below/Window.h\"" "void ${folder}_calls_down() { ${below}_window(); }"
    fi
    add_line "$tree/$folder/Window.cpp" "void ${folder}_window() {}"
    last=$folder last_level=$level
  done < <(table_windows)
  # The calls up the table lists, declared, defined and made where it says.
  local n=0 ns bare
  while IFS='|' read -r _ call head definer callers loads; do
    trim_var call
    trim_var head
    trim_var definer
    ns=${call%::*}
    bare=${call##*::}
    [[ $ns == "$call" ]] && ns=""
    if [[ -n $ns ]]; then
      add_line "$tree/$head" '#pragma once' "namespace $ns { void $bare(); }"
      add_line "$tree/$definer" "#include \"$head\"" "void $call() {}"
    else
      add_line "$tree/$head" '#pragma once' "void $bare();"
      add_line "$tree/$definer" "#include \"$head\"" "void $bare() {}"
    fi
    for folder in $callers; do
      n=$((n + 1))
      add_line "$tree/$folder/Calls$n.cpp" "#include \"$head\"" "void calls$n() { $call(); }"
    done
  done < <(grep '^window-upcall' "$TABLE")
  # The hooks: called by the row's objects, defined by each row named.
  local row defining
  while IFS='|' read -r _ row call defining; do
    trim_var row
    trim_var call
    add_line "$tree/${ROW_HEADER[$row]}" "namespace ${call%::*} { void ${call##*::}(); }"
    add_line "$tree/${ROW_SOURCE[$row]}" "void ${row//-/_}_hook() { $call(); }"
    for other in $defining; do
      add_line "$tree/${ROW_SOURCE[$other]}" "void $call() {}"
    done
  done < <(grep '^row-hook' "$TABLE")
  # Reads that only look odd: by a path with "." and "..", beside the file,
  # through a symlink to a file of the row, the C library by a long way round,
  # and a file the build makes.
  add_line "$tree/platform/forms/Odd.cpp" '#include "platform/forms/../data/Layer.h"' '#include "../core/Layer.h"' \
    '#include "Layer.h"' '#include "platform/forms/Same.h"' \
    '#include "../../../../../../../../../../../../usr/include/stdio.h"' '#include "/usr/include/stdio.h"' \
    '#include "made/Version.h"'
  ln -s Layer.h "$tree/platform/forms/Same.h"
  # The standard library rests on the system's headers, which a
  # standard-only row may read too.
  for name in "${ROWS[@]}"; do
    [[ ${ROW_OUTSIDE[$name]} == *std-only* ]] && add_line "$tree/${ROW_SOURCE[$name]}" '#include <unistd.h>'
  done
  # Every row but a standard-only one reads Qt.
  add_line "$tree/platform/core/Strings.cpp" '#include <QString>'
  # Tests, benchmarks and tools read anything.
  add_line "$tree/tests/support/Fixture.h" '#pragma once'
  add_line "$tree/tests/support/Fixture.cpp" '#include "tests/support/Fixture.h"' '#include "questionwindow/Window.h"' \
    '#include <sqlite3.h>' '#include <espeak-ng/speak_lib.h>' '#include <QLibrary>' 'void fixture() { questionwindow_window(); }'
  add_line "$tree/bench/BenchBanks.h" '#pragma once'
  add_line "$tree/data/tools/BankFormat.h" '#pragma once'
}

# The project that builds a tree: a library for every row with the tree's
# sources of that row, the tests' library beside them, and the lines given.
write_project() { # tree extra-cmake-lines...
  local tree=$1 name other kind file row
  shift
  local -A files_of=()
  while IFS='|' read -r kind file row; do
    [[ $kind == row && -n $row ]] && files_of[$row]+=" $file"
  done < <(tree_files "$tree" | grep -v 'Unlisted' | sed 's/^/file|/' | awk -v mode=rows -v table_name="$TABLE_NAME" \
    -f "$HERE/check-layers.awk" "$TABLE" -)
  {
    echo 'cmake_minimum_required(VERSION 3.25)'
    echo 'project(layers CXX)'
    echo 'set(CMAKE_CXX_STANDARD 20)'
    echo 'find_package(Qt6 REQUIRED COMPONENTS Core Widgets)'
    echo "include(\"$HERE/../cmake/TargetGraph.cmake\")"
    echo 'include_directories(${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})'
    echo 'file(WRITE ${CMAKE_BINARY_DIR}/made/Version.h "#pragma once\n")'
    for name in "${ROWS[@]}"; do
      [[ -n ${files_of[$name]:-} ]] || continue
      echo "add_library(${ROW_TARGET[$name]} STATIC${files_of[$name]})"
      echo "target_link_libraries(${ROW_TARGET[$name]} PUBLIC Qt6::Widgets)"
      for other in ${ROW_MAY[$name]}; do
        echo "target_link_libraries(${ROW_TARGET[$name]} PUBLIC ${ROW_TARGET[$other]})"
      done
    done
    # The tests' sources come from a glob the build checks again, as the
    # program's tests do; a dry run of Ninja then shows a run of CMake and
    # hides what else is left to build.
    echo 'file(GLOB TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)'
    echo 'add_library(layers_tests STATIC ${TEST_SOURCES})'
    echo "target_link_libraries(layers_tests PUBLIC ${ROW_TARGET[windows]} Qt6::Widgets)"
    printf '%s\n' "$@"
  } >"$tree/CMakeLists.txt"
}

# Built with debug information, which the check reads for the meta-object
# code, and without a compiler cache, which would only fill with scratch trees.
build_tree() { # tree build
  env -u CMAKE_CXX_COMPILER_LAUNCHER cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Debug >"$2.log" 2>&1 &&
    cmake --build "$2" >>"$2.log" 2>&1 || {
    echo "self-test: the tree under $1 did not build:"
    tail -n 30 "$2.log"
    return 1
  }
}

# The breaches planted into the clean tree: "file|its text|what the check says
# of it|how many lines it says (when more than one)", the text's "\n" a new
# line. The check names the unit (the source, or
# a header no unit of its row reads) and what it read or called.
SELF_TEST_BREACHES=(
  'questionwindow/frmMain_load.cpp|#include <sqlite3.h>|reads /usr/include/sqlite3.h: only data may include SQLite'
  'platform/forms/Speak.cpp|#include <espeak-ng/speak_lib.h>|may include espeak-ng'
  'platform/forms/Dialogs.cpp|#include "contents/Window.h"|reads contents/Window.h: the forms row may use only'
  'platform/help/Index.cpp|#include "questiondb/Layer.h"|not questiondb'
  'platform/gdi/Bar.cpp|#  include "widgets/Layer.h"|not widgets'
  'questiondb/Cursors.cpp|#include "questionwindow/Window.h"|not windows'
  'widgets/Bar.cpp|#include "contents/Window.h"|not windows'
  'appearance/art/Emblem.cpp|#include "appearance/Window.h"|not windows'
  'questionwindow/frmMain_date.cpp|#include "controls/base/Layer.h"|not base'
  'platform/com/Loader.cpp|#include "controls/base/Layer.h"|not base'
  'platform/com/Store.cpp|#include "platform/data/Layer.h"|not data'
  'controls/runtime/Caret.cpp|#include "controls/base/Layer.h"|not base'
  'controls/base/Window.cpp|#include "platform/forms/Layer.h"|not forms'
  'controls/dateinput/Host.cpp|#include "questionwindow/Window.h"|not windows'
  'controls/dateinput/DateParser.cpp|#include <QString>|reads only the standard library'
  # Headers that no unit of their own row reads: each is read on its own.
  'platform/data/Bound.h|#pragma once\n#include "platform/forms/Layer.h"|platform/data/Bound.h reads platform/forms/Layer.h'
  'platform/gdi/Picture.h|#pragma once\n#include "platform/data/Layer.h"|not data'
  'controls/dateinput/LanguageNames.h|#pragma once\n#include <QtCore/QObject>|reads only the standard library'
  'controls/dateinput/DateEngine.h|#pragma once\n#include "platform/core/Layer.h"|not core'
  'controls/dateinput/IntlProfile.h|#pragma once\n#include "controls/dateinput/Layer.h"|not dateinput'
  'printing/PrintOnly.h|#pragma once\n#include "editing/Window.h"|printing/PrintOnly.h reads editing/Window.h: the window folder printing lies on the level of editing'
  # An include is judged by the file it reaches, however it is written.
  'widgets/Dotted.cpp|#include "platform/forms/../speech/Layer.h"|reads platform/speech/Layer.h'
  'widgets/DottedAngle.cpp|#include <platform/forms/../speech/Layer.h>|not speech'
  'widgets/Here.cpp|#include "./platform/speech/Layer.h"|not speech'
  'widgets/Doubled.cpp|#include "platform//speech/Layer.h"|not speech'
  'widgets/Around.cpp|#include "widgets/../platform/speech/Layer.h"|not speech'
  'widgets/Macro.cpp|#define WINDOW "questionwindow/Window.h"\n#include WINDOW|reads questionwindow/Window.h'
  'widgets/Split.cpp|#include \\\n    "questionwindow/Window.h"|reads questionwindow/Window.h'
  'widgets/Commented.cpp|#include /* the question window */ "questionwindow/Window.h"|reads questionwindow/Window.h'
  'widgets/Next.cpp|#include_next "questionwindow/Window.h"|reads questionwindow/Window.h'
  'widgets/Link.cpp|#include "widgets/Shortcut.h"|reads questionwindow/Window.h'
  'questiondb/Dotted.cpp|#include <./sqlite3.h>|may include SQLite'
  # Every header of an outside library is the library's; one the table names
  # nowhere is refused.
  'questiondb/Extension.cpp|#include <sqlite3ext.h>|may include SQLite'
  'questiondb/ExtensionQuoted.cpp|#include "sqlite3ext.h"|may include SQLite'
  'widgets/Unknown.cpp|#include "Unknown.h"|no library'
  'widgets/Gl.cpp|#include <GL/gl.h>|no library'
  # Qt's loader classes and the module headers that carry them.
  'widgets/Loads.cpp|#include <QLibrary>|the dynamic loader'
  'platform/forms/Plugins.cpp|#include <QPluginLoader>|the dynamic loader'
  'questionwindow/frmMain_plugins.cpp|#include <QtCore/QLibrary>|the dynamic loader'
  'widgets/Plugins.cpp|#include <QtCore/QPluginLoader>|the dynamic loader'
  'widgets/LoadsLower.cpp|#include <qlibrary.h>|the dynamic loader'
  'widgets/Module.cpp|#include <QtCore>|the dynamic loader'
  # The widgets' module header reads the system's OpenGL headers too.
  'widgets/ModuleWidgets.cpp|#include <QtWidgets>|the dynamic loader|2'
  'widgets/ModuleQualified.cpp|#include <QtCore/QtCore>|the dynamic loader'
  # Tests, benchmarks and tools, in every form.
  'widgets/Fixture.cpp|#include "tests/support/Fixture.h"|nothing of tests/'
  'widgets/FixtureAngle.cpp|#include <tests/support/Fixture.h>|nothing of tests/'
  'widgets/FixtureBeside.cpp|#include "../tests/support/Fixture.h"|nothing of tests/'
  'widgets/FixtureDotted.cpp|#include "widgets/../tests/support/Fixture.h"|nothing of tests/'
  'questionwindow/frmMain_bench.cpp|#include "bench/BenchBanks.h"|nothing of bench/'
  'contents/Tools.cpp|#include "data/tools/BankFormat.h"|nothing of data/tools/'
  # The window order.
  'appearance/frmSkin.cpp|#include "questionwindow/Window.h"|reads questionwindow/Window.h: the window folder appearance lies below questionwindow'
  'printing/frmPrint.cpp|#include "editing/Window.h"|lies on the level of editing'
  # Calls up that no include shows: declared in the caller's own source, a
  # member, a friend and a function defined through a namespace alias, all
  # declared low and defined high; a call sideways; a call from below the
  # windows; a signal the meta-object code of a higher folder defines.
  'appearance/Extern.cpp|extern void contentsSecret();\nvoid appearanceUsesSecret() { contentsSecret(); }|appearance/Extern.cpp calls contentsSecret(), which contents/Secret.cpp defines'
  'contents/Secret.cpp|void contentsSecret() {}\nvoid contentsOwnSecret() { contentsSecret(); }|-'
  'appearance/Face.h|#pragma once\nnamespace appearance {\nstruct Face {\n    void member();\n};\n}|-'
  'appearance/UsesFace.cpp|#include "appearance/Face.h"\nvoid usesFace() { appearance::Face face; face.member(); }|appearance/UsesFace.cpp calls appearance::Face::member()'
  'contents/Face.cpp|#include "appearance/Face.h"\nvoid appearance::Face::member() {}|-'
  'appearance/Door.h|#pragma once\nnamespace appearance {\nclass Door {\n    friend void knock(const Door&);\n};\n}|-'
  'appearance/Knocks.cpp|#include "appearance/Door.h"\nvoid knocks() { appearance::Door door; knock(door); }|appearance/Knocks.cpp calls appearance::knock(appearance::Door const&)'
  'contents/Door.cpp|#include "appearance/Door.h"\nnamespace appearance {\nvoid knock(const Door&) {}\n}|-'
  'appearance/Alias.h|#pragma once\nnamespace appearance {\nvoid aliasedCall();\n}|-'
  'appearance/UsesAlias.cpp|#include "appearance/Alias.h"\nvoid usesAlias() { appearance::aliasedCall(); }|appearance/UsesAlias.cpp calls appearance::aliasedCall()'
  'contents/Aliased.cpp|#include "appearance/Alias.h"\nnamespace look = appearance;\nvoid look::aliasedCall() {}|-'
  'printing/Sideways.cpp|extern void editingSecret();\nvoid printingUsesSecret() { editingSecret(); }|printing/Sideways.cpp calls editingSecret(), which editing/Secret.cpp defines: a call from the window folder printing up to editing'
  'editing/Secret.cpp|void editingSecret() {}|-'
  'widgets/CallsUp.cpp|extern void contentsSecret();\nvoid widgetsUsesSecret() { contentsSecret(); }|widgets/CallsUp.cpp calls contentsSecret(), which only contents/Secret.cpp (windows) defines: the widgets row may call only'
  'contents/Bell.h|#pragma once\n#include <QObject>\nnamespace contents {\nclass Bell : public QObject {\n    Q_OBJECT\npublic:\n    Q_SIGNAL void rang();\n};\n}|-'
  'contents/Bell.cpp|#include "contents/Bell.h"|-'
  'appearance/Rings.cpp|namespace contents {\nstruct Bell {\n    void rang();\n};\n}\nvoid rings(contents::Bell* bell) { bell->rang(); }|appearance/Rings.cpp calls contents::Bell::rang(), which'
  # Sources no row holds or no target lists.
  'elsewhere/Thing.cpp|void thing() {}|elsewhere/Thing.cpp: belongs to no row'
  'widgets/Unlisted.cpp|void unlisted() {}|widgets/Unlisted.cpp: no target of the build lists it'
)

# Lines of the planted tree's project: a platform library linking the
# windows, and a library of the program linking the tests' library.
self_test_links() { # windows-target forms-target widgets-target
  echo "target_link_libraries($2 PUBLIC $1)"
  echo "target_link_libraries($3 PRIVATE layers_tests)"
  echo "target_sources($3 PRIVATE elsewhere/Thing.cpp)"
  echo "target_include_directories($3 PRIVATE \"\${CMAKE_SOURCE_DIR}/../outside\")"
  echo "set_target_properties($1 PROPERTIES AUTOMOC ON)"
}

# The plants for every row, "row source|header of a row it may not use": the
# first row, in the table's order, that the row reaches through nothing it
# may include.
row_plants() {
  local name other
  while IFS='|' read -r name other; do
    echo "${ROW_SOURCE[$name]}|${ROW_HEADER[$other]}"
  done < <(awk -v mode=first-unreached -v table_name="$TABLE_NAME" -f "$HERE/check-layers.awk" "$TABLE")
}

# Judges gathered facts with a table.
judge_facts() { # facts table
  TABLE=$2 awk -v mode=check -v table_name="$TABLE_NAME" -v scratch="$(dirname "$1")" -f "$HERE/check-layers.awk" \
    "$2" "$1"
}

self_test() {
  local scratch output breach file text said failures=0 expected=0 plant line started
  started=$(date +%s)
  scratch=$(mktemp -d) || return 1
  trap 'rm -rf "$scratch"' RETURN
  local tree=$scratch/tree build=$scratch/tree/build facts=$scratch/facts/all
  mkdir -p "$scratch/facts" "$scratch/outside"
  echo '#pragma once' >"$scratch/outside/Unknown.h"
  load_rows
  local windows=${ROW_TARGET[windows]} forms=${ROW_TARGET[forms]} widgets=${ROW_TARGET[widgets]}

  # The clean tree passes.
  write_clean_tree "$tree"
  write_project "$tree"
  build_tree "$tree" "$build" || return 1
  # A source changed since the build, an object gone or a header it read
  # gone leaves the build incomplete: the check refuses it rather than judge
  # stale records.
  local object=CMakeFiles/${ROW_TARGET[forms]}.dir/${ROW_SOURCE[forms]}.o header=${ROW_HEADER[gdi]}
  sleep 1
  touch "$tree/${ROW_SOURCE[widgets]}"
  self_test_incomplete "$build" "${ROW_SOURCE[widgets]}.o is older than $tree/${ROW_SOURCE[widgets]}" ||
    failures=$((failures + 1))
  build_tree "$tree" "$build" || return 1
  mv "$build/$object" "$scratch/object"
  self_test_incomplete "$build" "$object is gone" || failures=$((failures + 1))
  mv "$scratch/object" "$build/$object"
  mv "$tree/$header" "$scratch/header"
  self_test_incomplete "$build" "read $tree/$header, which is gone" || failures=$((failures + 1))
  mv "$scratch/header" "$tree/$header"
  build_tree "$tree" "$build" || return 1
  if ! output=$(judge check "$build" 2>&1); then
    echo "self-test: the clean tree failed:"
    echo "$output"
    failures=$((failures + 1))
  fi

  # Every breach at once, and a bad read planted into a source of every row.
  for breach in "${SELF_TEST_BREACHES[@]}"; do
    IFS='|' read -r file text said <<<"$breach"
    mkdir -p "$(dirname "$tree/$file")"
    printf '%b\n' "$text" >>"$tree/$file"
  done
  ln -s ../questionwindow/Window.h "$tree/widgets/Shortcut.h"
  while IFS='|' read -r file text; do
    printf '#include "%s"\n' "$text" >>"$tree/$file"
  done < <(row_plants)
  write_project "$tree" "$(self_test_links "$windows" "$forms" "$widgets")"
  build_tree "$tree" "$build" || return 1
  gather "$build" "$scratch/facts" >"$facts" || return 1
  output=$(judge_facts "$facts" "$TABLE")
  for breach in "${SELF_TEST_BREACHES[@]}"; do
    IFS='|' read -r file text said lines <<<"$breach"
    [[ $said == - ]] && continue
    expected=$((expected + ${lines:-1}))
    if ! grep -q "^$file[: ]" <<<"$output"; then
      echo "self-test: $file with '$text' passed"
      failures=$((failures + 1))
    elif ! grep "^$file[: ]" <<<"$output" | grep -qF -- "$said"; then
      echo "self-test: $file with '$text' failed, but not for '$said':"
      grep "^$file[: ]" <<<"$output"
      failures=$((failures + 1))
    fi
  done
  while IFS='|' read -r file text; do
    expected=$((expected + 1))
    if ! grep -qF -- "$file reads $text: " <<<"$output"; then
      echo "self-test: the read of $text planted into $file was not caught"
      failures=$((failures + 1))
    fi
  done < <(row_plants)
  for line in "CMakeLists.txt: $forms (forms) links $windows (windows)" \
    "CMakeLists.txt: $widgets links layers_tests, a target of tests"; do
    expected=$((expected + 1))
    if ! grep -qF -- "$line" <<<"$output"; then
      echo "self-test: the link lacks '$line'"
      failures=$((failures + 1))
    fi
  done
  if [[ $(grep -vc '^check-layers: ' <<<"$output") != "$expected" ]]; then
    echo "self-test: the tree with $expected planted breaches gave another number of them:"
    echo "$output"
    failures=$((failures + 1))
  fi

  self_test_tables "$facts" "$scratch" || failures=$((failures + 1))
  self_test_docs "$scratch" || failures=$((failures + 1))

  if ((failures > 0)); then
    echo "check-layers self-test: $failures case(s) wrong"
    return 1
  fi
  echo "check-layers self-test: the clean tree passes; $expected planted breaches (reads, calls, links, every row)" \
    "fail, each named; the window order, its exceptions, the listed calls and the documents are checked" \
    "($(($(date +%s) - started)) s)"
}

# A build left incomplete is refused with what is left to do.
self_test_incomplete() { # build what
  local output
  output=$(judge check "$1" 2>&1)
  if [[ $? != 2 || $output != *"is not complete"* || $output != *"$2"* ]]; then
    echo "self-test: an incomplete build was judged, or refused without '$2':"
    echo "$output"
    return 1
  fi
}

# The planted tree judged with other tables: the window order switched off,
# a read accepted as an exception, and listed calls up that are wrong in
# every way a line can be.
self_test_tables() { # facts scratch
  local facts=$1 scratch=$2 off=$2/order-off.table on=$2/order-on.table output text failures=0
  sed 's/^window-order-enforced | .*$/window-order-enforced | no/' "$TABLE" >"$off"
  {
    sed 's/^window-order-enforced | .*$/window-order-enforced | yes/' "$TABLE"
    echo 'window-exception | appearance/frmSkin.cpp | questionwindow/Window.h'
    # Listed, but the header names it not and the caller reads it not.
    echo 'window-upcall | contentsSecret | appearance/Alias.h | contents/Secret.cpp | appearance | -'
    # Listed for a folder that makes it and one that does not.
    echo 'window-upcall | appearance::aliasedCall | appearance/Alias.h | contents/Aliased.cpp | appearance editing | -'
    # Listed as defined in a file that does not define it, on its own level.
    echo 'window-upcall | appearance::Face::member | appearance/Face.h | appearance/UsesFace.cpp | appearance | -'
  } >"$on"
  output=$(judge_facts "$facts" "$off")
  for text in 'appearance/frmSkin.cpp reads questionwindow/Window.h' 'printing/frmPrint.cpp reads editing/Window.h' \
    'printing/PrintOnly.h reads editing/Window.h'; do
    if grep -qF -- "$text" <<<"$output"; then
      echo "self-test: with the window order switched off, the check still says '$text'"
      failures=$((failures + 1))
    fi
  done
  output=$(judge_facts "$facts" "$on")
  for text in 'printing/frmPrint.cpp reads editing/Window.h' \
    'appearance/Alias.h does not declare contentsSecret' \
    'appearance/Extern.cpp calls contentsSecret without reading appearance/Alias.h' \
    'no object of editing calls appearance::aliasedCall' \
    'appearance/UsesFace.cpp does not define appearance::Face::member' \
    'the call appearance::Face::member does not lead'; do
    if ! grep -qF -- "$text" <<<"$output"; then
      echo "self-test: with the exception and the listed calls, the check lacks '$text':"
      echo "$output"
      failures=$((failures + 1))
    fi
  done
  for text in 'appearance/frmSkin.cpp reads' 'appearance/UsesAlias.cpp calls' 'appearance/Extern.cpp calls contentsSecret(), which'; do
    if grep -qF -- "$text" <<<"$output"; then
      echo "self-test: with the exception and the listed calls, the check still says '$text'"
      failures=$((failures + 1))
    fi
  done
  output=$(TABLE=$on awk -v mode=report -v table_name="$TABLE_NAME" -v scratch="$scratch/facts" \
    -f "$HERE/check-layers.awk" "$on" "$facts")
  for text in 'appearance -> questionwindow: 1 files read by 1 units' 'printing -> editing: 1 files read by 2 units' \
    'Files of questionwindow/ read by questionsets/: 0' 'printing -> editing: 2' '2 in all, 1 accepted as exceptions'; do
    if ! grep -qF -- "$text" <<<"$output"; then
      echo "self-test: the window report lacks '$text':"
      echo "$output"
      failures=$((failures + 1))
    fi
  done
  ((failures == 0))
}

# The documents' blocks: written from the table they pass, changed they fail.
self_test_docs() { # scratch
  local tree=$1/docs entry doc block marker failures=0
  mkdir -p "$tree"
  for doc in $(documents); do
    printf 'Before.\n' >"$tree/$doc"
  done
  for entry in "${DOCS[@]}"; do
    IFS=: read -r doc block marker <<<"$entry"
    printf '%s\n%s\nBetween.\n' "$(begin_mark "$marker")" "$(end_mark "$marker")" >>"$tree/$doc"
  done
  if ! write_docs "$tree" || ! check_docs "$tree" >/dev/null; then
    echo "self-test: written blocks do not pass"
    failures=$((failures + 1))
  fi
  for entry in "${DOCS[@]}"; do
    IFS=: read -r doc block marker <<<"$entry"
    cp "$tree/$doc" "$tree/kept"
    sed -i "/$(begin_mark "$marker" | sed 's/[][\/.*^$]/\\&/g')/{n;s/^/x/}" "$tree/$doc"
    if check_docs "$tree" >/dev/null; then
      echo "self-test: a changed $block block in $doc passed"
      failures=$((failures + 1))
    fi
    mv "$tree/kept" "$tree/$doc"
  done
  ((failures == 0))
}

case ${1:-} in
--self-test)
  self_test
  ;;
--window-report)
  judge report "${2:-$HERE/../build}"
  ;;
--check-docs)
  check_docs "${2:-$HERE/..}"
  ;;
--write-docs)
  write_docs "${2:-$HERE/..}"
  ;;
-*)
  sed -n '2,18p' "$0" >&2
  exit 2
  ;;
*)
  judge check "${1:-$HERE/../build}"
  ;;
esac
