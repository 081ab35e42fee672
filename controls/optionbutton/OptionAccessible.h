#pragma once

#include <QAccessibleWidget>

namespace qv3dopt {

class CQv3dOptionCtrl;

// What assistive technology is told of an option button: a radio button
// named by its caption (without the mnemonic's ampersand), checked while
// selected, with its mnemonic as the shortcut and a press that clicks it.
class OptionAccessible final : public QAccessibleWidget {
public:
    OptionAccessible(QWidget* window, CQv3dOptionCtrl& control);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

private:
    CQv3dOptionCtrl& control_;
};

} // namespace qv3dopt
