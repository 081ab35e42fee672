/*
 * Runs a window's read step, then shows the window; any runtime error from the read is told to the
 * user under `notDone`, the window is unloaded and false is answered.
 */
#include "printing/ShowOnceRead.h"

#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/StoreFailureReport.h"

namespace printing {

bool showOnceRead(forms::Form& window, const QString& notDone, const std::function<void()>& read)
{
    try {
        read();
    } catch (const platform::RuntimeError& error) {
        forms::tellRefused(notDone, error, {}, QStringLiteral("Brisolt Software"));
        window.Unload();
        return false;
    }
    window.Show();
    return true;
}

} // namespace printing
