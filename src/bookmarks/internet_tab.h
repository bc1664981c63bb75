#pragma once

#include "state/pick_lists.h"
#include "tiles/record_tab.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

namespace linkvale {

class EditingPanel;

// The Internet tab: the Favorites folder on disk as tiles, beside the panel
// that adds folders, groups and search engines.
class InternetTab : public RecordTab {
    Q_OBJECT
public:
    explicit InternetTab(PickLists& choices, QWidget* parent = nullptr);

    // The entries of the mode box; the toolbar acts on the table of the one shown.
    static inline const QString FolderMode = QStringLiteral("Add Folders");
    static inline const QString GroupMode = QStringLiteral("Add Group");
    static inline const QString SearchEngineMode = QStringLiteral("Add Search Engine Urls");

    // What the toolbar's Add, Edit, Save, Undo and Delete do in one mode;
    // each runs only while the mode box shows that mode.
    struct ModeActions {
        std::function<void()> add;
        std::function<void()> edit;
        std::function<void()> save;
        std::function<void()> undo;
        std::function<void()> remove;
    };
    void connectModeActions(const QString& mode, QObject* context, const ModeActions& actions);

    void LayoutInternetTab();
    void layoutTab() override { LayoutInternetTab(); }
    void applyLook(const TabLook& look) override;
    // The group chosen in the group box, empty when none is: new records
    // dropped on the other tabs take it.
    QString chosenGroup() const;
    // The dividing lines take the colour of the top bar's captions.
    void setSeparatorColor(const QColor& color);

    QToolButton* TIAddBtn;
    QToolButton* TIEditBtn;
    QToolButton* TISaveBtn;
    QToolButton* TIDelBtn;
    QToolButton* TIUndoBtn;
    QToolButton* TISrhIconBtn;
    QComboBox* TICMBMODE;

    EditingPanel* Panel1;
    QLabel* Label3;
    QComboBox* CMBEdit1;
    QLabel* Label4;
    QListWidget* LISTPTFLDR;
    QCheckBox* CHKBOOK;
    QCheckBox* CHKEMAIL;
    QCheckBox* CHKPASS;
    QFrame* Line1;
    QLabel* Label5;
    QComboBox* CMBGROUP1;
    QLabel* Label8;
    QLineEdit* Edit2;
    QFrame* Line2;
    QLabel* Label43;
    QComboBox* CMBSEARCHENG;
    // The address of the search engine shown: typed in as well as dropped.
    QLabel* LabelSearchURL;
    QLineEdit* EditSearchURL;
    QLabel* Label44;
    QLineEdit* Edit3;
    QLabel* Label45;
    QLineEdit* Edit30;

private:
    void buildToolBar();
    void buildPanel();
};

} // namespace linkvale
