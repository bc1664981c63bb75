#pragma once

#include <QString>

namespace linkvale {

// Every message box of the program goes through this, so the windows can be
// driven by tests that read the texts and give the answers.
class Prompter {
public:
    virtual ~Prompter() = default;
    // A warning box with an OK button.
    virtual void warning(const QString& text) = 0;
    // A box with an OK button telling how a piece of work ended.
    virtual void information(const QString& text) { warning(text); }
    // A warning box with Yes and No; false only when the answer is No.
    virtual bool question(const QString& text) = 0;
    // The same box for a question whose Yes destroys something (a file, a
    // record, a folder, a user): No is its default button, so Enter keeps
    // what is there. Escape and closing the box answer No, as in every question.
    virtual bool questionDefaultNo(const QString& text) = 0;
    // The answers to a question about work not yet kept.
    enum class Answer { Yes, No, Cancel };
    // A box with Yes, No and Cancel that asks before work not yet kept (a
    // record being edited) is left behind: Yes is its default button, and
    // Escape or closing the box answers Cancel, which leaves everything as it
    // was. Where no one can choose Cancel, it is the question with Yes and No.
    virtual Answer questionWithCancel(const QString& text) {
        return question(text) ? Answer::Yes : Answer::No;
    }
    // The general error box for a failure the running operation cannot handle.
    virtual void error(const QString& text) = 0;
    // An error box with Retry and Cancel, for a failure the person can mend
    // (by making room on the disk, say) before the work is tried again; true
    // for Retry. Where no one can answer it is an error that is not retried.
    virtual bool retry(const QString& text) {
        error(text);
        return false;
    }
    // An open-file dialog. `filter` names its groups as "Name|*.a;*.b|Other|*.c";
    // `group` (1-based) is the one preselected. Empty when the user cancels.
    virtual QString openFileName(const QString& title, const QString& filter, int group) = 0;
    // A file dialog that proposes a path (folder and file name) and takes a
    // file that need not exist yet; the first filter group is preselected.
    // When saving, an existing file is confirmed before it is chosen.
    virtual QString chooseFile(const QString& title, const QString& filter, const QString& proposed,
                               bool toSave) {
        (void)proposed;
        (void)toSave;
        return openFileName(title, filter, 1);
    }
    // A folder dialog starting in `start` (the working folder when empty);
    // the chosen folder, or empty when the user cancels.
    virtual QString chooseFolder(const QString& title, const QString& start) = 0;
};

} // namespace linkvale
