/*
 * Checks the answers MessageBoxPrompter gets from a real QMessageBox for each key, close or button
 * a person might use. askAndAnswer starts a 10 ms poll before making the blocking call. The poll
 * then runs inside the box's own modal loop. There it finds the shown box, records its text and
 * default button, and hands the box to the case's answer, which ends the loop. Each case then
 * checks the text shown, the default button and the value the prompter returned.
 */
#include "platform/message_box_prompter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace linkvale;

namespace {

// The box as the person found it.
struct Shown {
    QString text;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Asks through the real message box and, once it is up, notes what it shows
// and lets `answer` act on it as the person would.
bool askAndAnswer(const std::function<bool()>& ask, const std::function<void(QMessageBox&)>& answer,
                  Shown& shown) {
    // The poll has to be started before ask() because ask() does not return until the box closes,
    // and only timer ticks handled by the box's loop can reach it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A tick can come before the box is up, or while it is still hidden; that tick returns and
        // the next one, 10 ms later, tries again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        // Stopped before answering, so that no later tick can act on the same box again.
        poll.stop();
        shown.text = box->text();
        // defaultButton() gives the push button itself; mapping it back to its standard button
        // lets the cases compare it with a QMessageBox enum value.
        shown.defaultButton = box->standardButton(box->defaultButton());
        answer(*box);
    });
    poll.start(10);
    return ask();
}

// A key pressed where the keyboard is: the box's focused button, else the box.
void press(QMessageBox& box, Qt::Key key) {
    // Falls back to the box itself when nothing inside has focus, so Escape still reaches the box.
    QWidget* target = box.focusWidget() != nullptr ? box.focusWidget() : &box;
    // Sent as a press followed by a release, like a real keystroke.
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &up);
}

// A question that destroys defaults to No, so Return, Escape and closing all give false, and only
// an explicit Yes gives true. An ordinary question defaults to Yes, so there Return gives true.
TEST(MessageBoxPrompterTest, AQuestionThatDestroysIsAnsweredNoUnlessYesIsChosen) {
    const QString text = QStringLiteral("Do You want to Delete URL: Alpha?");
    const struct {
        const char* name;
        bool destroys;
        std::function<void(QMessageBox&)> answer;
        QMessageBox::StandardButton defaultButton;
        bool expected;
    } cases[] = {
        {"Enter on a question that destroys", true,
         [](QMessageBox& box) { press(box, Qt::Key_Return); }, QMessageBox::No, false},
        {"Escape on a question that destroys", true,
         [](QMessageBox& box) { press(box, Qt::Key_Escape); }, QMessageBox::No, false},
        {"closing a question that destroys", true, [](QMessageBox& box) { box.close(); },
         QMessageBox::No, false},
        {"Yes chosen on a question that destroys", true,
         [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }, QMessageBox::No, true},
        {"Enter on another question", false, [](QMessageBox& box) { press(box, Qt::Key_Return); },
         QMessageBox::Yes, true},
        {"Escape on another question", false, [](QMessageBox& box) { press(box, Qt::Key_Escape); },
         QMessageBox::Yes, false},
    };
    // One prompter serves every case; each case opens and closes its own box.
    MessageBoxPrompter prompter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shown shown;
        // c.destroys chooses between questionDefaultNo and question for the same text.
        const bool answer = askAndAnswer(
            [&] { return c.destroys ? prompter.questionDefaultNo(text) : prompter.question(text); },
            c.answer, shown);
        EXPECT_EQ(shown.text, text);
        // The default is checked apart from the answer. For example, the "Yes chosen" case returns
        // true, yet its default must still be No.
        EXPECT_EQ(shown.defaultButton, c.defaultButton);
        EXPECT_EQ(answer, c.expected);
    }
}

// questionWithCancel has three outcomes. Its default is Yes, so Return gives Yes, while Escape and
// closing the box give Cancel.
TEST(MessageBoxPrompterTest, AQuestionWithCancelIsAnsweredCancelUnlessYesOrNoIsChosen) {
    const QString text =
        QStringLiteral("Do You want to Save the changes to the Bookmark \"Alpha\"?");
    using Answer = Prompter::Answer;
    const struct {
        const char* name;
        std::function<void(QMessageBox&)> answer;
        Answer expected;
    } cases[] = {
        {"Enter", [](QMessageBox& box) { press(box, Qt::Key_Return); }, Answer::Yes},
        {"Escape", [](QMessageBox& box) { press(box, Qt::Key_Escape); }, Answer::Cancel},
        {"closing the box", [](QMessageBox& box) { box.close(); }, Answer::Cancel},
        {"Yes chosen", [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); },
         Answer::Yes},
        {"No chosen", [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, Answer::No},
        {"Cancel chosen", [](QMessageBox& box) { box.button(QMessageBox::Cancel)->click(); },
         Answer::Cancel},
    };
    MessageBoxPrompter prompter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shown shown;
        // Overwritten by the call inside the lambda.
        Answer answer = Answer::Yes;
        askAndAnswer(
            [&] {
                answer = prompter.questionWithCancel(text);
                // The true only fits askAndAnswer's bool result; the real answer leaves through
                // the captured variable.
                return true;
            },
            c.answer, shown);
        EXPECT_EQ(shown.text, text);
        // Every case here expects Yes as the default, whatever the answer.
        EXPECT_EQ(shown.defaultButton, QMessageBox::Yes);
        EXPECT_EQ(answer, c.expected);
    }
}

} // namespace
