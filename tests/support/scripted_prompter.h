#pragma once

#include "platform/prompter.h"

#include <QStringList>

#include <QList>

#include <deque>
#include <functional>

namespace linkvale::testing {

// Records every message box and answers the questions from a script (Yes when
// the script has run out).
class ScriptedPrompter : public Prompter {
public:
    void warning(const QString& text) override { warnings.append(text); }
    void information(const QString& text) override { informations.append(text); }
    bool question(const QString& text) override {
        questions.append(text);
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Kept among the questions, and in defaultNo too.
    bool questionDefaultNo(const QString& text) override {
        defaultNo.append(text);
        return question(text);
    }
    // Answered from `choices` (Yes when the script has run out).
    Answer questionWithCancel(const QString& text) override {
        withCancel.append(text);
        if (choices.empty())
            return Answer::Yes;
        const Answer answer = choices.front();
        choices.pop_front();
        return answer;
    }
    void error(const QString& text) override { errors.append(text); }
    // Answered from `answers` (Retry for true) after `beforeRetryAnswer`,
    // which may mend what failed.
    bool retry(const QString& text) override {
        retries.append(text);
        if (beforeRetryAnswer)
            beforeRetryAnswer();
        if (answers.empty())
            return true;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Answers from `files`; an empty entry, or none left, cancels.
    QString openFileName(const QString& title, const QString& filter, int group) override {
        fileDialogs.append({title, filter, group});
        if (files.empty())
            return {};
        const QString chosen = files.front();
        files.pop_front();
        return chosen;
    }

    QString chooseFile(const QString& title, const QString& filter, const QString& proposed,
                       bool toSave) override {
        chosenFiles.append({title, filter, proposed, toSave});
        return openFileName(title, filter, 1);
    }

    // Answers from `folders`; an empty entry, or none left, cancels.
    QString chooseFolder(const QString& title, const QString& start) override {
        folderDialogs.append({title, start});
        if (folders.empty())
            return {};
        const QString chosen = folders.front();
        folders.pop_front();
        return chosen;
    }
    struct FolderChoice {
        QString title;
        QString start;
    };
    QList<FolderChoice> folderDialogs;
    std::deque<QString> folders;

    struct FileChoice {
        QString title;
        QString filter;
        QString proposed;
        bool toSave = false;
    };
    QList<FileChoice> chosenFiles;

    struct FileDialog {
        QString title;
        QString filter;
        int group = 0;
    };

    QStringList warnings;
    QStringList informations;
    QStringList questions;
    QStringList defaultNo;  // the questions whose default button is No
    QStringList withCancel; // the questions with Yes, No and Cancel
    std::deque<Answer> choices;
    QStringList errors;
    QStringList retries;
    std::function<void()> beforeRetryAnswer;
    std::deque<bool> answers;
    QList<FileDialog> fileDialogs;
    std::deque<QString> files;
};

} // namespace linkvale::testing
