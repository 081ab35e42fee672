/*
 * Runs the read first and shows the window only if it raises no RuntimeError. A refused read is
 * told, and the window is unloaded instead.
 */
#include "platform/forms/ShowOnceRead.h"

#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/StoreFailureReport.h"

namespace forms {

bool showOnceRead(Form& window, const QString& notDone, const std::function<void()>& read)
{
    try {
        read();
    } catch (const platform::RuntimeError& error) {
        tellRefused(notDone, error, {}, QStringLiteral("Brisolt Software"));
        // Other exceptions pass out uncaught, and the window is then neither shown nor unloaded.
        window.Unload();
        return false;
    }
    window.Show();
    return true;
}

} // namespace forms
