#pragma once

#include "tiles/editing_panel.h"

#include <QColor>
#include <QHash>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QsciScintilla;

namespace linkvale {

class Table;
struct MainWindowState;

// The "Page Analysis" page of the BookMarks tab: the page source kept for
// the bookmark last chosen, a search through it and the lines where the
// searched text was found.
class PageAnalysisPanel : public EditingPanel {
    Q_OBJECT
public:
    explicit PageAnalysisPanel(QWidget* parent = nullptr);

    // Shows the page analysis records of the bookmark WKRECID names.
    void attach(Table& analyses, MainWindowState& state);

    // The least room for the search row, a few lines of source and of findings.
    static constexpr int LeastWidth = 300;
    static constexpr int LeastHeight = 220;
    void LayoutPageAnalysis();
    // Shows the source of the bookmark last chosen; nothing when none was
    // fetched for it, rather than another bookmark's page.
    void showCurrentAnalysis();
    // The whole text of the source view.
    QString sourceText() const;

    // Find: selects the next occurrence of Edit17's text and lists it.
    void AnGoBtnClick();
    // A click into the source view searches from its start again.
    void TMSFNCMemo1Click();

    // Opens the links of the page (the link extract window).
    std::function<void()> showLinks;

    QsciScintilla* TMSFNCMemo1;
    QLabel* Label39;
    QLineEdit* Edit17;
    QPushButton* AnGoBtn;
    QListWidget* ListBox2;
    QToolButton* TUPictBtn;
    QToolButton* BkClrHTMBtn;

    // Puts a page source into the read-only view.
    void showSource(const QString& source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void selectFound(const QString& source, int position, int length);
    // The source view takes the ground and ink of the style's text boxes (the
    // lexer's colours move only as far as they must to read there), and the
    // buttons' pictures the colours of their captions.
    void matchSourceViewToStyle();

    QHash<int, QColor> lexerInks_; // the lexer's own colour of each of its styles

    Table* analyses_ = nullptr;
    MainWindowState* state_ = nullptr;
    QString shown_;
};

} // namespace linkvale
