#include "analysis/page_analysis_panel.h"

#include "analysis/page_source_rules.h"
#include "state/main_window_state.h"
#include "store/table.h"
#include "tiles/colour_contrast.h"
#include "tiles/picture_tool_bar.h"
#include "tiles/program_icons.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace linkvale {

namespace {

QToolButton* sideButton(PageAnalysisPanel* panel, const QString& name, const QString& icon, int top,
                        const QString& hint) {
    auto* button = panel->place<QToolButton>(name, QRect(8, top, 32, 32), hint);
    button->setIcon(programIcon(icon));
    button->setProperty("picture", icon);
    button->setIconSize(QSize(22, 22));
    button->setAutoRaise(true);
    return button;
}

QFont sourceFont() {
    QFont font(QStringLiteral("Consolas"));
    font.setStyleHint(QFont::Monospace);
    if (!font.exactMatch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    return font;
}

// Read-only, coloured as HTML, in a fixed-pitch font, neither wrapped nor folded.
void makeSourceView(QsciScintilla& view) {
    view.setUtf8(true);
    auto* lexer = new QsciLexerHTML(&view);
    const QFont font = sourceFont();
    lexer->setDefaultFont(font);
    lexer->setFont(font); // every style of the lexer
    lexer->setFoldCompact(false);
    view.setLexer(lexer);
    view.setFont(font);
    view.setWrapMode(QsciScintilla::WrapNone);
    view.setFolding(QsciScintilla::NoFoldStyle);
    view.setMarginWidth(1, 0);
    view.setReadOnly(true);
}

} // namespace

PageAnalysisPanel::PageAnalysisPanel(QWidget* parent)
    : EditingPanel(QStringLiteral("Panel5"), parent) {
    Label39 = placeLabel(QStringLiteral("Label39"),
                         QStringLiteral("Enter Text to Find on HTML Page:"), QRect(48, 8, 300, 20));
    Edit17 = place<QLineEdit>(QStringLiteral("Edit17"), QRect(48, 30, 300, FieldHeight));
    AnGoBtn = place<QPushButton>(QStringLiteral("AnGoBtn"), QRect(356, 29, 90, 28),
                                 QStringLiteral("Click to view Find Dialog"));
    AnGoBtn->setText(QStringLiteral("Find"));
    AnGoBtn->setIcon(programIcon(QStringLiteral("find")));
    AnGoBtn->setProperty("picture", QStringLiteral("find"));

    TMSFNCMemo1 = place<QsciScintilla>(QStringLiteral("TMSFNCMemo1"), QRect(48, 64, 560, 260));
    makeSourceView(*TMSFNCMemo1);
    TMSFNCMemo1->viewport()->installEventFilter(this);
    ListBox2 = place<QListWidget>(QStringLiteral("ListBox2"), QRect(48, 330, 560, 100),
                                  QStringLiteral("Search Selection"));

    TUPictBtn = sideButton(this, QStringLiteral("TUPictBtn"), QStringLiteral("page-links"), 64,
                           QStringLiteral("Click to View Links for this web Page."));
    BkClrHTMBtn =
        sideButton(this, QStringLiteral("BkClrHTMBtn"), QStringLiteral("page-colours"), 100,
                   QStringLiteral("Click to Set Colors for this web Page Source Code."));
    BkClrHTMBtn->setEnabled(false);
    // Tab reads the panel as a person does: the search row, then the buttons
    // left of the source, then the source and what the search found.
    QWidget* const order[] = {Edit17, AnGoBtn, TUPictBtn, BkClrHTMBtn, TMSFNCMemo1, ListBox2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(AnGoBtn, &QPushButton::clicked, this, &PageAnalysisPanel::AnGoBtnClick);
    connect(TUPictBtn, &QToolButton::clicked, this, [this] {
        if (showLinks)
            showLinks();
    });
    layout = [this] { LayoutPageAnalysis(); };
}

void PageAnalysisPanel::attach(Table& analyses, MainWindowState& state) {
    analyses_ = &analyses;
    state_ = &state;
    analyses.addListener([this] { showCurrentAnalysis(); });
}

void PageAnalysisPanel::LayoutPageAnalysis() {
    // The search box gives up width before the Find button leaves the panel.
    const int searchWidth = std::clamp(width() - 48 - 8 - AnGoBtn->width() - 10, 120, 300);
    Edit17->resize(searchWidth, Edit17->height());
    Label39->resize(std::min(300, width() - 56), Label39->height());
    AnGoBtn->move(Edit17->x() + searchWidth + 8, AnGoBtn->y());
    constexpr int SourceTop = 64;
    constexpr int SourceHeight = 260;
    constexpr int LeastFindings = 48;
    TMSFNCMemo1->resize(width() - 88, SourceHeight);
    ListBox2->resize(TMSFNCMemo1->width(), ListBox2->height());
    const int findings = window()->height() - (SourceTop + SourceHeight + 220);
    const int findingsTop = SourceTop + SourceHeight + 6;
    if (findings >= LeastFindings && findingsTop + findings <= height()) {
        ListBox2->setGeometry(ListBox2->x(), findingsTop, ListBox2->width(), findings);
        return;
    }
    // Too short for the designed source view: source and findings share the height.
    const int room = std::max(height(), int(LeastHeight)) - SourceTop - 6 - 8;
    const int shared = std::max(LeastFindings, room / 3);
    TMSFNCMemo1->resize(TMSFNCMemo1->width(), room - shared);
    ListBox2->setGeometry(ListBox2->x(), SourceTop + room - shared + 6, ListBox2->width(), shared);
}

void PageAnalysisPanel::changeEvent(QEvent* event) {
    EditingPanel::changeEvent(event);
    // The text boxes take the new style's colours as they are polished, which
    // may be after this panel hears of the change.
    if (event->type() == QEvent::StyleChange)
        QTimer::singleShot(0, this, &PageAnalysisPanel::matchSourceViewToStyle);
}

void PageAnalysisPanel::matchSourceViewToStyle() {
    QsciLexer* lexer = TMSFNCMemo1->lexer();
    if (lexer == nullptr)
        return;
    if (lexerInks_.isEmpty()) {
        for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style)
            if (!lexer->description(style).isEmpty())
                lexerInks_.insert(style, lexer->color(style));
    }
    const QPalette fields = Edit17->palette();
    const QColor paper = fields.color(QPalette::Base);
    const QColor ink = fields.color(QPalette::Text);
    lexer->setDefaultPaper(paper);
    lexer->setPaper(paper); // every style of the lexer
    lexer->setDefaultColor(ink);
    constexpr double TextRatio = 4.5;
    for (auto style = lexerInks_.cbegin(); style != lexerInks_.cend(); ++style)
        lexer->setColor(legibleOn(style.value(), paper, TextRatio), style.key());
    TMSFNCMemo1->setCaretForegroundColor(ink);
    TMSFNCMemo1->setMarginsBackgroundColor(paper);
    TMSFNCMemo1->setMarginsForegroundColor(ink);

    // The buttons' pictures: dark strokes in the caption colour of their
    // ground, the coloured ones moved only as far as they must to show there.
    // The side buttons sit on the panel, in the colours of its captions.
    constexpr double GraphicRatio = 3.3; // 3:1 with room for the edges' smoothing
    const QColor drawnAccent(0x2F, 0x6F, 0xB3);
    const auto repaint = [&](QAbstractButton* button, const QColor& ground, const QColor& strokes) {
        button->setIcon(recolouredPicture(button->property("picture").toString(), strokes,
                                          legibleOn(drawnAccent, ground, GraphicRatio),
                                          button->iconSize()));
    };
    const QPalette findColours = AnGoBtn->palette();
    repaint(AnGoBtn, findColours.color(QPalette::Button), findColours.color(QPalette::ButtonText));
    const QColor panelGround = palette().color(QPalette::Window);
    const QColor captions = Label39->palette().color(QPalette::WindowText);
    for (QToolButton* side : {TUPictBtn, BkClrHTMBtn})
        repaint(side, panelGround, captions);
}

void PageAnalysisPanel::showCurrentAnalysis() {
    if (analyses_ == nullptr)
        return;
    const Table& analyses = *analyses_;
    // The tables close when another user signs on: the search list is theirs.
    if (!analyses.isOpen())
        ListBox2->clear();
    const bool ours = analyses.hasCurrentRecord() &&
                      analyses.field(QStringLiteral("URLRecID")).toLongLong() == state_->WKRECID;
    showSource(ours ? analyses.text(QStringLiteral("HTMLSource")) : QString());
}

void PageAnalysisPanel::showSource(const QString& source) {
    // The table reports every change of the record; a page of megabytes is
    // coloured anew only when it is another page.
    if (source == shown_)
        return;
    shown_ = source;
    TMSFNCMemo1->setReadOnly(false);
    TMSFNCMemo1->setText(source);
    TMSFNCMemo1->setReadOnly(true);
}

QString PageAnalysisPanel::sourceText() const {
    return TMSFNCMemo1->text();
}

void PageAnalysisPanel::AnGoBtnClick() {
    if (state_ == nullptr)
        return;
    const QString text = Edit17->text();
    const QString source = sourceText();
    const auto found = findInSource(source, text, state_->HTM_SRCHSTRT);
    if (!found)
        return;
    selectFound(source, found->position, static_cast<int>(text.size()));
    state_->HTM_SRCHSTRT = found->nextStart;
    ListBox2->addItem(found->listLine);
    TMSFNCMemo1->setFirstVisibleLine(found->scrollLine);
}

void PageAnalysisPanel::selectFound(const QString& source, int position, int length) {
    // The view counts in bytes of UTF-8.
    const QStringView whole(source);
    const auto start = whole.left(position - 1).toUtf8().size();
    const auto end = start + whole.mid(position - 1, length).toUtf8().size();
    TMSFNCMemo1->SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(start),
                               static_cast<long>(end));
}

void PageAnalysisPanel::TMSFNCMemo1Click() {
    if (state_ != nullptr)
        state_->HTM_SRCHSTRT = 1;
    ListBox2->clear();
}

bool PageAnalysisPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TMSFNCMemo1->viewport() && event->type() == QEvent::MouseButtonPress)
        TMSFNCMemo1Click();
    return EditingPanel::eventFilter(watched, event);
}

} // namespace linkvale
