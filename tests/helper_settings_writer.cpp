// Stores settings one after the other as the user makes them: a skin clicked
// in the skin chooser, a screen font and a canvas colour, in turn (see
// support/SettingsWriterValues.h); the settings store's kill test kills it
// before a random write to the bank (see HelperFaults.h). Each store is
// announced before it starts and acknowledged once it returned:
//
//   ready
//   begin <number>
//   acked <number> <database writes so far>
//   done
//
//   helper_settings_writer <program folder> <first number> <last number>

#include "appearance/frmSkin.h"
#include "platform/forms/App.h"
#include "platform/forms/Application.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ScriptedDialogs.h"
#include "settings/Settings.h"
#include "support/HelperFaults.h"
#include "support/SettingsWriterValues.h"

#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    testsupport::armHelperFaults();
    forms::Application application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: helper_settings_writer <program folder> <first number> <last number>\n");
        return 2;
    }
    forms::App program(QString::fromLocal8Bit(argv[1]));
    forms::ScriptedDialogs boxes(program.dialogs()); // a refused store's box ends the run below
    auto& chooser = forms::form<appearance::frmSkin>();
    chooser.Show();
    std::printf("ready\n");
    std::fflush(stdout);
    const int last = QByteArray(argv[3]).toInt();
    for (int number = QByteArray(argv[2]).toInt(); number <= last; ++number) {
        std::printf("begin %d\n", number);
        std::fflush(stdout);
        try {
            switch (settingswriter::kindOf(number)) {
            case settingswriter::Kind::Skin:
                chooser.List1->setListIndex(int(appearance::skinNames().indexOf(settingswriter::skinOf(number))));
                break;
            case settingswriter::Kind::Font: settings::saveScreenFont(settingswriter::fontOf(number)); break;
            case settingswriter::Kind::Canvas: settings::saveCanvasColor(settingswriter::canvasOf(number)); break;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "store %d failed: %s\n", number, error.what());
            return 1;
        }
        if (!boxes.ok()) {
            std::fprintf(stderr, "store %d failed: %s\n", number, qPrintable(boxes.problems()));
            return 1;
        }
        std::printf("acked %d %lld\n", number, testsupport::databaseWrites());
        std::fflush(stdout);
    }
    std::printf("done\n");
    std::fflush(stdout);
    QThread::sleep(60); // waits to be killed like the others
    return 0;
}
