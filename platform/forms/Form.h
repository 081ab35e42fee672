#pragma once

#include <QMainWindow>

#include <vector>

namespace data {
class BoundControl;
}

namespace platform {
class RuntimeError;
}

namespace forms {

class App;

// A window of the program. Each window exists once: App::form<T>() builds it
// on first touch from its design values (the constructor) and runs its load
// step hidden; Unload destroys it, and the next touch builds it afresh.
//
// Activation is the program's own, not the window system's: Form_Activate
// runs synchronously inside Show when the window becomes the program's active
// window, and again when the user switches back to it from another window of
// the program, but not after a message box, an input box or a popup menu
// closes, nor when the user comes back from another application.
class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Makes the window visible and the program's active window.
    void Show();
    // Hides the window; it stays loaded.
    void Hide();
    // Unloads the window (its unload step may cancel). Returns true when the
    // window was unloaded. Pending edits of its bound boxes are stored first.
    bool Unload();

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    bool isLoadedForm() const { return loaded_; }

protected:
    // The load step: runs once per load, hidden, on first touch.
    virtual void Form_Load() {}
    // The activation step: runs each time the window becomes the active one.
    virtual void Form_Activate() {}
    // The unload step; setting cancel non-zero keeps the window loaded.
    virtual void Form_Unload(int& cancel) {}
    // The close box's step, before the unload step: the user closing the
    // window from its frame. Setting cancel non-zero keeps the window as it
    // is; nothing of it is stored.
    virtual void Form_QueryUnload(int& cancel) {}
    // The bound boxes whose changes only the window's Save stores (an edit
    // begun and not saved): the program's end gives them up, while it stores
    // the rest (the marks of a question answered). None by default.
    virtual std::vector<data::BoundControl*> editsAwaitingSave() const { return {}; }

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // None: a window's bars are shown and hidden by its own View items only,
    // whose ticks would otherwise no longer tell the truth.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    friend class App;
    void runLoad();
    void runActivate() { Form_Activate(); }
    bool runUnloadStep();
    enum class PendingRows { All, ExistingOnly };
    // A store that fails is told in a box, or only logged where nobody may
    // be waited on. At the end, and when a window goes, a file held by
    // another program is offered Retry, as a move offers it.
    enum class StoreFailures { Told, RetryOffered, Logged };
    void storePendingEdits(PendingRows rows = PendingRows::All, StoreFailures failures = StoreFailures::Told);
    bool tellUnstored(const platform::RuntimeError& error, StoreFailures failures) const;
    // The end gives up the edits waiting for Save; where nobody is told, the
    // log keeps what was given up.
    void dropEditsAwaitingSave(StoreFailures failures);

    bool loaded_ = false;
    bool unloading_ = false;
};

} // namespace forms
