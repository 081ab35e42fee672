#pragma once

#include "platform/data/DataControl.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "questionsets/QuestionSet.h"

#include <QWidget>

namespace testsupport {

// A question set with no window: a data control on a bank and the boxes the
// set works through, parented to a bare widget. The question boxes a window
// would bind besides the set's own (the question, its answers) are bound too,
// so a test sees what a window would show. What the set asks of a display is
// counted.
struct LoneQuestionSet : questionsets::SetDisplay {
    explicit LoneQuestionSet(const QString& databasePath);

    // The set runs `recordSource`; its first record is current.
    void load(const QString& recordSource);

    void startFreshQuestion() override { ++freshQuestions; }
    void recordDisplay() override { ++displays; }

    QWidget owner;
    data::DataControl cursor;
    forms::TextBox* call;
    forms::TextBox* chapter;
    forms::TextBox* question; // bound: Question
    forms::TextBox* snoop;    // bound: Snoop
    forms::TextBox* marker;
    forms::TextBox* count;
    forms::TextBox* lastMark;
    forms::TextBox* route;
    forms::TextBox* answerMode;
    forms::StatusBar* status;
    questionsets::QuestionSet set;
    int freshQuestions = 0;
    int displays = 0;
};

} // namespace testsupport
