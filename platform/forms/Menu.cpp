/*
 * Wraps each menu entry in a QAction, with a QMenu for a title, a popup, or an item once it holds
 * items. A title or popup raises click() when its menu is about to show; an item without items
 * raises it when its action triggers. The check mark comes from checked_ alone, never from Qt's
 * toggle. An item marked as a choice is presented to assistive tools by ChoiceAccessible, which
 * reads chosen from the Menu and leaves the action uncheckable.
 */
#include "platform/forms/Menu.h"

#include "platform/forms/Captions.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace forms {

namespace {
// Only the exact text "-" is a separator.
bool isSeparatorCaption(const QString& caption)
{
    return caption == QLatin1String("-");
}

// Any set choice counts, false included: choice() converts to true whenever it holds a value.
const Menu* choiceOf(const QAction* action)
{
    const auto* item = qobject_cast<const Menu*>(action->parent());
    return item && item->choice() ? item : nullptr;
}

// A choice among a menu's items as assistive tools find it: a menu item
// that is checkable and checked while chosen. Qt's own item would take
// both from the action, and a checkable action draws its mark.
class ChoiceAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit ChoiceAccessible(QAction* action) : action_(action) {}

    // Valid only while the action lives and is shown in some QMenu.
    bool isValid() const override { return action_ && menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu() ? menu()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return stripMnemonic(action_->text());
        if (t == QAccessible::Accelerator)
            return action_->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QMenu* shown = menu();
        if (!shown)
            return {};
        const QRect place = shown->actionGeometry(action_);
        return {shown->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.disabled = !action_->isEnabled();
        const QMenu* shown = menu();
        // Invisible when the action is in no menu, is hidden, or its menu is closed.
        state.invisible = !shown || !action_->isVisible() || !shown->isVisible();
        state.offscreen = state.invisible;
        state.focused = shown && shown->activeAction() == action_;
        // Checked comes from the Menu's choice, not the action, whose mark therefore stays
        // undrawn.
        state.checkable = true;
        const Menu* item = choiceOf(action_);
        state.checked = item && item->choice().value_or(false);
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        // A disabled item offers no action.
        return action_->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    // Pressed as a click in the menu chooses it; a window blocked by a modal
    // box takes no choice, as it takes no click.
    void doAction(const QString& actionName) override
    {
        const QWidget* modal = QApplication::activeModalWidget();
        const QMenu* shown = menu();
        if (actionName != pressAction() || !action_ || !action_->isEnabled() || !shown
            || (modal && modal != shown->window()))
            return;
        action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The first QMenu among the objects the action was added to; nullptr once the action is gone
    // or sits in none.
    QMenu* menu() const
    {
        if (!action_)
            return nullptr;
        for (QObject* shownIn : action_->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(shownIn))
                return menu;
        }
        return nullptr;
    }

    QPointer<QAction> action_;
};

QAccessibleInterface* choiceFactory(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    // Only choice items get this interface; every other action keeps Qt's own.
    return action && choiceOf(action) ? new ChoiceAccessible(action) : nullptr;
}

} // namespace

// The bar owns both the Menu and its QMenu; the menu's own action is what appears on the bar.
Menu::Menu(QMenuBar* bar, const QString& caption) : QObject(bar), window_(bar)
{
    menu_ = new QMenu(caption, bar);
    action_ = menu_->menuAction();
    bar->addAction(action_);
    connect(menu_, &QMenu::aboutToShow, this, &Menu::click);
}

// Adding to the parent's submenu creates that submenu when the parent has none, which is how an
// item becomes a title of items.
Menu::Menu(Menu* parent, const QString& caption) : QObject(parent), window_(parent->window_)
{
    action_ = new QAction(this);
    showCaption(caption);
    connect(action_, &QAction::triggered, this, [this] {
        showCheck(); // Qt toggled a checkable item; the mark is the window's to set
        emit click();
    });
    parent->submenu()->addAction(action_);
}

Menu::Menu(QWidget* window, const QString& caption) : QObject(window), window_(window)
{
    menu_ = new QMenu(caption, window);
    action_ = menu_->menuAction();
    connect(menu_, &QMenu::aboutToShow, this, &Menu::click);
}

// menu_ belongs to a widget, not to this object, so it is deleted here; a menu already destroyed
// has left the pointer null.
Menu::~Menu()
{
    delete menu_.data();
}

QMenu* Menu::submenu()
{
    if (!menu_) {
        // Parented to the window so it lives as long as the window; attaching it to the action
        // makes the item open it.
        menu_ = new QMenu(window_);
        action_->setMenu(menu_.data());
        connect(menu_, &QMenu::aboutToShow, this, &Menu::click);
    }
    return menu_;
}

QMenu* Menu::menu() const
{
    return menu_.data();
}

QString Menu::caption() const
{
    // A separator's text was emptied, so its caption is given back as "-".
    return action_->isSeparator() ? QStringLiteral("-") : action_->text();
}

void Menu::setCaption(const QString& caption)
{
    if (menu_)
        menu_->setTitle(caption);
    // Only a title or popup has menu_ with its own action; an item, with or without items, goes
    // through showCaption so it can still become a separator.
    if (menu_ && action_ == menu_->menuAction())
        action_->setText(caption); // a title on the bar is never a separator
    else
        showCaption(caption);
}

// A separator is a bar without text: styles draw a separator's text beside
// the bar, which would show a stray "-".
void Menu::showCaption(const QString& caption)
{
    const bool separator = isSeparatorCaption(caption);
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : caption);
}

bool Menu::enabled() const
{
    return enabled_;
}

void Menu::setEnabled(bool enabled)
{
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void Menu::setChecked(bool checked)
{
    checked_ = checked;
    showCheck();
}

void Menu::setChoice(bool chosen)
{
    // Installed where a choice is first set, so only menus that use choices bring in the factory.
    QAccessible::installFactory(choiceFactory);
    // An unset choice differs from both values: the first setChoice(false) still sends the event.
    const bool changed = choice_ != chosen;
    choice_ = chosen;
    if (!changed)
        return;
    QAccessible::State checked;
    checked.checked = true;
    // The event names the checked field as changed; tools then read the new value from
    // ChoiceAccessible's state.
    QAccessibleStateChangeEvent event(action_, checked);
    QAccessible::updateAccessibility(&event);
}

void Menu::showCheck()
{
    // Only a checked item is checkable: some styles draw an empty box beside
    // every checkable item, which the windows' menus do not show.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
}

bool Menu::visible() const
{
    return action_->isVisible();
}

void Menu::setVisible(bool visible)
{
    action_->setVisible(visible);
}

QKeySequence Menu::shortcut() const
{
    return action_->shortcut();
}

void Menu::setShortcut(const QKeySequence& keys)
{
    action_->setShortcut(keys);
}

bool Menu::isSeparator() const
{
    return action_->isSeparator();
}

void Menu::trigger()
{
    if (!enabled() || !visible())
        return;
    // An entry with a menu only raises click() and opens nothing; a plain item triggers its
    // action, whose handler restores the mark and raises click().
    if (menu_)
        emit click();
    else
        action_->trigger();
}

void Menu::popup(const QPoint& globalPos)
{
    // Blocks until the menu closes; an item with no items gets an empty menu created here.
    submenu()->exec(globalPos);
}

} // namespace forms
