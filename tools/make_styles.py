#!/usr/bin/env python3
"""Writes the style files of data/Styles from one table of palettes.

Each style is a Qt style sheet that the program appends to its base sheet
(src/app/resources/linkvale.qss), which gives shapes and spacing; a style
gives colours. A palette names a few colours; the rest are derived from them,
and every text colour is pushed towards black or white until it reads at
4.6:1 or better against each background it is drawn on (the test of the
styles insists on 4.5:1 and reads the files written here).

Run it after changing the table:  python3 tools/make_styles.py
"""

from pathlib import Path

# name, window, panel, text, accent, top bar, [options]
# options: large=True gives larger captions; tiles=... the tile list's ground.
PALETTES = [
    ("Air.Style", "#F3F5F8", "#FFFFFF", "#23282D", "#2F6FB3", "#FFFFFF", {}),
    ("Amakrits.Style", "#1E2A2E", "#253439", "#E2ECEC", "#3FB6A8", "#172226", {}),
    ("AquaGraphite.style", "#2B2D30", "#333539", "#E6E8EA", "#2BB3D9", "#232527", {}),
    ("Blend.Style", "#DCDDE6", "#E9E9F0", "#26263A", "#6A5ACD", "#C9CBD9", {}),
    ("Dark.style", "#202020", "#2A2A2A", "#EEEEEE", "#3A8EE6", "#181818", {}),
    ("BlackLarge.style", "#000000", "#0E0E0E", "#FFFFFF", "#FFD400", "#000000", {"large": True}),
    ("BlueLarge.style", "#E6EEF8", "#F4F8FD", "#0B2545", "#1F5FBF", "#1D4F91", {"large": True}),
    ("GreenLarge.style", "#E8F3EA", "#F5FBF6", "#133A1B", "#2E8B45", "#256B36", {"large": True}),
    ("GoldenGraphite.style", "#26272A", "#2F3034", "#EFE9DA", "#D4A72C", "#1D1E20", {}),
    ("Copper.Style", "#F4E9DF", "#FBF4EE", "#3B2418", "#B5652B", "#8A4B24", {}),
    ("MaterialOxfordBlue.Style", "#14213D", "#1B2A4A", "#E5E9F2", "#FCA311", "#0F1A31", {}),
    ("Light.Style", "#F0F0F0", "#FAFAFA", "#1A1A1A", "#0067C0", "#F0F0F0", {}),
    ("BeigeGreen.Style", "#F2EBDD", "#FAF6EC", "#2F3B26", "#5E8C3A", "#E6DCC6", {}),
    ("MaterialOxfordBlueSE.Style", "#1F2F52", "#263962", "#EEF1F8", "#4FC3F7", "#18264A", {}),
    ("Win10ModernGreen.Style", "#FFFFFF", "#FFFFFF", "#1F1F1F", "#107C10", "#107C10", {}),
    ("RubyGraphite.style", "#29272A", "#323033", "#EDE6E8", "#D1364F", "#201E21", {}),
    ("GrayGraphite.Style", "#3A3D41", "#44484D", "#F0F1F2", "#9AB3CC", "#2F3235", {}),
    ("CoralCrystal.Style", "#FFF1EC", "#FFFFFF", "#3A1F1A", "#E0604A", "#FFE3DA", {}),
    ("CoralDark.Style", "#2A1E1C", "#352624", "#F6E4DF", "#FF7F66", "#211716", {}),
    ("EmeraldCrystal.Style", "#EBF7F1", "#FFFFFF", "#0F3324", "#13915F", "#DDF1E7", {}),
    ("EmeraldDark.Style", "#102A20", "#163528", "#DFF3E9", "#2ECC8F", "#0B2018", {}),
    ("Diamond.Style", "#F5F9FB", "#FFFFFF", "#12202B", "#0E8AA8", "#E3EEF3", {}),
    ("Jet.Style", "#0B0C0E", "#15171A", "#E8EAED", "#5C9DFF", "#000000", {}),
    ("Radiant.Style", "#FFF8E7", "#FFFDF7", "#2B2111", "#E07A00", "#FFC23D", {}),
    ("Sterling.Style", "#D9DCE0", "#E9EBEE", "#1E2125", "#4A5A6E", "#C3C8CE", {}),
    ("Vapor.Style", "#1F1633", "#2A1E45", "#F1E9FF", "#FF5FD2", "#170F28", {}),
    ("Transparent.Style", "#F6F7F9", "#FBFCFD", "#202428", "#3D7E8C", "#F6F7F9", {"tiles": "#FBFCFD"}),
    ("Blue.Style", "#DCE8F5", "#EAF2FB", "#0D2340", "#1565C0", "#1565C0", {}),
    ("Gray.Style", "#D6D6D6", "#E4E4E4", "#1C1C1C", "#505050", "#BDBDBD", {}),
    ("Green.Style", "#DDEEDD", "#EBF5EB", "#123312", "#2E7D32", "#2E7D32", {}),
    ("Purple.Style", "#E9E1F3", "#F4EFFA", "#2A1740", "#6A3FA0", "#5B3590", {}),
    ("Modern.Style", "#FAFAFA", "#FFFFFF", "#212121", "#00897B", "#263238", {}),
    ("Calypso.Style", "#E0F2F1", "#F1FAF9", "#0B3532", "#00838F", "#0F5E66", {}),
    ("PuertoRico.Style", "#E3F6F2", "#F3FCFA", "#0E3B34", "#1F9E8A", "#45B9A6", {}),
    ("Stellar.Style", "#0F1426", "#171E36", "#E7EAF6", "#F2C14E", "#0A0E1C", {}),
    ("WedgewoodLight.Style", "#E8EEF4", "#F5F8FB", "#1D2D3F", "#4E7FA8", "#D6E1EB", {}),
]

TEXT_RATIO = 4.6     # text on its background, a little above the 4.5 the test asks
PICTURE_RATIO = 3.2  # the coloured strokes of a picture (not text) on the top bar


def rgb(colour):
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def hexed(channels):
    return "#" + "".join(f"{max(0, min(255, round(c))):02X}" for c in channels)


def mix(a, b, share_of_b):
    return hexed(x + (y - x) * share_of_b for x, y in zip(rgb(a), rgb(b)))


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def legible(colour, grounds, ratio=TEXT_RATIO):
    """The colour, moved towards black or white until it reads on every ground."""
    darkest = min(grounds, key=luminance)
    lightest = max(grounds, key=luminance)
    # Go the way that leaves the most room: away from the lightest ground
    # towards black, or away from the darkest towards white.
    target = "#000000" if contrast("#000000", lightest) >= contrast("#FFFFFF", darkest) else "#FFFFFF"
    for step in range(101):
        candidate = mix(colour, target, step / 100)
        if all(contrast(candidate, g) >= ratio for g in grounds):
            return candidate
    raise ValueError(f"no legible colour for {colour} on {grounds}")


def on(ground):
    """Black or white, whichever reads better on the ground."""
    return "#FFFFFF" if contrast("#FFFFFF", ground) >= contrast("#000000", ground) else "#000000"


def fill_for(colour, ratio=TEXT_RATIO):
    """The colour as a fill that its white or black text reads on."""
    text = on(colour)
    away = "#000000" if text == "#FFFFFF" else "#FFFFFF"
    for step in range(101):
        candidate = mix(colour, away, step / 100)
        if contrast(text, candidate) >= ratio:
            return candidate
    raise ValueError(colour)


def roles(window, panel, text, accent, top, options):
    dark = luminance(window) < 0.18
    towards = "#FFFFFF" if dark else "#000000"
    r = {"window": window, "panel": panel, "accent": accent, "top": top}
    r["kind"] = "dark" if dark else "light"
    r["field"] = mix(panel, text, 0.07) if dark else panel
    r["readonly"] = mix(r["field"], window, 0.6)
    r["tiles"] = options.get("tiles", mix(window, panel, 0.5))
    r["view"] = r["field"]
    r["alt"] = mix(r["view"], text, 0.04)
    r["line"] = mix(window, text, 0.14)
    r["border"] = mix(r["field"], text, 0.28)
    r["hover_border"] = mix(r["border"], accent, 0.6)
    r["toolbar"] = mix(panel, window, 0.5)
    r["tabbar"] = mix(window, towards, 0.04)
    r["tab_hover"] = mix(r["tabbar"], accent, 0.14)
    r["button"] = mix(panel, text, 0.08) if dark else panel
    r["button_hover"] = mix(r["button"], accent, 0.12)
    r["button_pressed"] = mix(r["button"], accent, 0.25)
    r["disabled_bg"] = mix(window, panel, 0.5)
    r["faint"] = mix(text, r["disabled_bg"], 0.55)  # disabled text: meant to look off
    r["scroll"] = mix(panel, text, 0.25)
    r["scroll_hover"] = mix(r["scroll"], accent, 0.5)
    r["fill"] = fill_for(accent)
    r["on_fill"] = on(r["fill"])
    # Hovered and pressed, the fill moves away from its text, never towards it.
    away = "#000000" if r["on_fill"] == "#FFFFFF" else "#FFFFFF"
    r["fill_hover"] = mix(r["fill"], away, 0.1)
    r["fill_pressed"] = mix(r["fill"], away, 0.2)
    # Texts, each legible on every ground it is drawn on.
    r["text"] = legible(text, [window, panel, r["field"], r["view"], r["alt"], r["readonly"],
                               r["button"], r["button_hover"], r["tab_hover"]])
    r["label"] = legible(mix(text, panel, 0.18), [window, panel, r["toolbar"], r["tiles"]])
    r["tab_text"] = legible(mix(text, r["tabbar"], 0.3), [r["tabbar"]])
    r["tab_selected"] = legible(accent, [panel])
    r["status_text"] = legible(mix(text, window, 0.3), [window])
    # The top bar: captions in the text colour when it reads there, else in
    # black or white; the pictures are drawn in the caption colour with the
    # accent where it stands out from the bar.
    r["top_text"] = text if contrast(text, top) >= 7 else legible(on(top), [top])
    r["top_line"] = mix(top, r["top_text"], 0.2)
    r["picture_ink"] = r["top_text"]
    r["picture_accent"] = legible(accent, [top], PICTURE_RATIO)
    r["bar_ink"] = r["label"]
    r["bar_accent"] = legible(accent, [r["toolbar"]], PICTURE_RATIO)
    # A raised panel: a light upper-left edge and a dark lower-right one.
    # Controls that show a state: the edge of an empty box or ring reads on the
    # panel as a graphic must (3:1); a ticked box or chosen ring is filled with
    # a colour that stands apart from the empty field, under a tick or dot in
    # black or white; focus draws a ring that stands out from the field and
    # the panel alike.
    r["edge"] = legible(r["border"], [panel, window, r["field"]], PICTURE_RATIO)
    r["mark"] = legible(accent, [r["field"], panel, window], PICTURE_RATIO)
    r["on_mark"] = on(r["mark"])
    r["tick"] = ":/icons/check.svg" if r["on_mark"] == "#FFFFFF" else ":/icons/check-dark.svg"
    # Unusable, the tick takes the panel's side of black and white, so it
    # sinks into its surroundings with the faint square under it.
    r["faint_tick"] = ":/icons/check.svg" if on(panel) == "#000000" else ":/icons/check-dark.svg"
    r["focus"] = legible(accent, [r["field"], panel, window, r["button"]], PICTURE_RATIO)
    r["bevel_light"] = mix(panel, "#FFFFFF", 0.55 if dark else 1.0)
    r["bevel_dark"] = mix(panel, "#000000", 0.55 if dark else 0.3)
    r["raised"] = panel
    r["large"] = options.get("large", False)
    return r


LARGE = """
/* Larger captions on the bars, tabs, menus and status line */
QToolBar#TopBar QToolButton,
QTabBar::tab,
QMenu,
QStatusBar QLabel {{
    font-size: 12pt;
}}

QTabWidget#TabControl1 QTabBar::tab {{ height: 38px; }}
"""

SHEET = """/* {title}: {kind} style, made by tools/make_styles.py from its palette table.
   Appended after the program's base sheet; edit the table, not this file. */

QMainWindow,
QDialog {{
    background-color: {window};
    color: {text};
}}

QMainWindow::separator {{
    background: {line};
    width: 1px;
    height: 1px;
}}

QWidget {{
    color: {text};
    selection-background-color: {fill};
    selection-color: {on_fill};
}}

QLabel {{
    background: transparent;
    color: {label};
}}

QLabel:disabled {{
    color: {faint};
}}

/* Editing panels: flat, or raised with a bevelled edge */
QFrame#Panel1,
QFrame#Panel2,
QFrame#Panel3,
QFrame#Panel4,
QFrame#Panel5,
QFrame#Panel6 {{
    background-color: {panel};
    border: none;
    border-left: 1px solid {line};
}}

QFrame#Panel1[panelStyle="pushpanel"],
QFrame#Panel2[panelStyle="pushpanel"],
QFrame#Panel3[panelStyle="pushpanel"],
QFrame#Panel4[panelStyle="pushpanel"],
QFrame#Panel5[panelStyle="pushpanel"],
QFrame#Panel6[panelStyle="pushpanel"] {{
    background-color: {raised};
    border-style: solid;
    border-width: 3px;
    border-radius: 6px;
    border-top-color: {bevel_light};
    border-left-color: {bevel_light};
    border-bottom-color: {bevel_dark};
    border-right-color: {bevel_dark};
}}

/* Tile lists: the ground around the tiles; the tiles wear the user's tile colours */
linkvale--TileList {{
    background-color: {tiles};
    color: {label};
}}

/* Lists and trees */
QListWidget,
QTreeWidget,
QTreeView,
QListView,
QTableView {{
    background-color: {view};
    alternate-background-color: {alt};
    gridline-color: {line};
    border: 1px solid {border};
    border-radius: 4px;
    outline: 0;
}}

QListWidget::item:hover,
QTreeWidget::item:hover {{
    background: {tab_hover};
}}

QListWidget::item:selected,
QTreeWidget::item:selected {{
    background: {fill};
    color: {on_fill};
}}

QHeaderView::section {{
    background-color: {window};
    color: {label};
    border: none;
    border-bottom: 1px solid {border};
    border-right: 1px solid {line};
    padding: 3px 6px;
}}

/* Calendar that drops from the date fields */
QCalendarWidget QWidget#qt_calendar_navigationbar {{
    background-color: {fill};
}}

QCalendarWidget QWidget#qt_calendar_navigationbar QToolButton {{
    color: {on_fill};
    background: transparent;
    border: none;
    padding: 3px 6px;
}}

QCalendarWidget QWidget#qt_calendar_navigationbar QToolButton:hover {{
    background: {fill_hover};
}}

QCalendarWidget QAbstractItemView {{
    background-color: {field};
    color: {text};
    border: none;
    border-radius: 0;
    selection-background-color: {fill};
    selection-color: {on_fill};
}}

QCalendarWidget QAbstractItemView:disabled {{
    color: {faint};
}}

/* Text fields */
QLineEdit,
QPlainTextEdit,
QTextEdit,
QDateEdit,
QSpinBox {{
    background-color: {field};
    color: {text};
    border: 1px solid {border};
    border-radius: 4px;
    padding: 2px 6px;
}}

QPlainTextEdit,
QTextEdit {{
    padding: 2px 4px;
}}

QLineEdit:hover,
QPlainTextEdit:hover,
QTextEdit:hover,
QDateEdit:hover,
QSpinBox:hover,
QComboBox:hover {{
    border-color: {hover_border};
}}

/* Focus: a ring twice as thick, the padding giving way so nothing moves */
QLineEdit:focus,
QDateEdit:focus,
QSpinBox:focus,
QComboBox:focus {{
    border: 2px solid {focus};
    padding: 1px 5px;
}}

QPlainTextEdit:focus,
QTextEdit:focus {{
    border: 2px solid {focus};
    padding: 1px 3px;
}}

QLineEdit:read-only,
QPlainTextEdit[readOnly="true"] {{
    background-color: {readonly};
}}

QLineEdit:disabled,
QPlainTextEdit:disabled,
QTextEdit:disabled,
QDateEdit:disabled,
QSpinBox:disabled,
QComboBox:disabled {{
    background-color: {disabled_bg};
    color: {faint};
    border-color: {line};
}}

/* Spin boxes: their step buttons sit at the right; the arrows are small
   triangles drawn from borders whose sides take the field's colour */
QSpinBox::up-button,
QSpinBox::down-button {{
    subcontrol-origin: border;
    width: 18px;
    border: none;
    border-left: 1px solid {line};
    background: transparent;
}}

QSpinBox::up-button {{
    subcontrol-position: top right;
}}

QSpinBox::down-button {{
    subcontrol-position: bottom right;
}}

QSpinBox::up-arrow,
QSpinBox::down-arrow {{
    width: 0;
    height: 0;
    border-left: 4px solid {field};
    border-right: 4px solid {field};
}}

QSpinBox::up-arrow {{
    border-bottom: 4px solid {label};
}}

QSpinBox::down-arrow {{
    border-top: 4px solid {label};
}}

QSpinBox::up-arrow:disabled,
QSpinBox::down-arrow:disabled {{
    border-left-color: {disabled_bg};
    border-right-color: {disabled_bg};
}}

QSpinBox::up-arrow:disabled,
QSpinBox::up-arrow:off {{
    border-bottom-color: {faint};
}}

QSpinBox::down-arrow:disabled,
QSpinBox::down-arrow:off {{
    border-top-color: {faint};
}}

/* Combo boxes */
QComboBox {{
    background-color: {field};
    color: {text};
    border: 1px solid {border};
    border-radius: 4px;
    padding: 2px 6px;
}}

QComboBox::drop-down,
QDateEdit::drop-down {{
    subcontrol-origin: padding;
    subcontrol-position: top right;
    width: 22px;
    border: none;
    border-left: 1px solid {line};
}}

/* A small triangle drawn from borders; its sides take the field's colour */
QComboBox::down-arrow,
QDateEdit::down-arrow {{
    width: 0;
    height: 0;
    border-left: 4px solid {field};
    border-right: 4px solid {field};
    border-top: 5px solid {label};
}}

QComboBox::down-arrow:disabled,
QDateEdit::down-arrow:disabled {{
    border-left-color: {disabled_bg};
    border-right-color: {disabled_bg};
    border-top-color: {faint};
}}

QComboBox QAbstractItemView {{
    background-color: {field};
    border: 1px solid {border};
    selection-background-color: {fill};
    selection-color: {on_fill};
    outline: 0;
}}

/* Buttons */
QPushButton {{
    background-color: {button};
    color: {text};
    border: 1px solid {border};
    border-radius: 4px;
    padding: 4px 14px;
    min-height: 18px;
}}

QPushButton:hover {{
    background-color: {button_hover};
    border-color: {hover_border};
}}

QPushButton:pressed {{
    background-color: {button_pressed};
    border-color: {accent};
}}

QPushButton:default,
QPushButton#OKBtn {{
    background-color: {fill};
    color: {on_fill};
    border-color: {fill_pressed};
}}

QPushButton:default:hover,
QPushButton#OKBtn:hover {{
    background-color: {fill_hover};
}}

QPushButton:default:pressed,
QPushButton#OKBtn:pressed {{
    background-color: {fill_pressed};
}}

QPushButton:focus {{
    border: 2px solid {focus};
    padding: 3px 13px;
}}

QPushButton:default:focus,
QPushButton#OKBtn:focus {{
    border: 2px solid {on_fill};
}}

QPushButton:disabled {{
    background-color: {disabled_bg};
    color: {faint};
    border-color: {line};
}}

/* Check boxes and radio buttons */
QCheckBox,
QRadioButton {{
    background: transparent;
    color: {label};
    spacing: 6px;
}}

QCheckBox:disabled,
QRadioButton:disabled {{
    color: {faint};
}}

QCheckBox::indicator,
QRadioButton::indicator {{
    width: 14px;
    height: 14px;
    border: 1px solid {edge};
    border-radius: 3px;
    background-color: {field};
}}

QRadioButton::indicator {{
    border-radius: 8px;
}}

QCheckBox::indicator:hover,
QRadioButton::indicator:hover {{
    border-color: {focus};
}}

/* Checked: a solid square under the tick */
QCheckBox::indicator:checked {{
    border-color: {mark};
    background-color: {mark};
    image: url({tick});
}}

/* Chosen: a thick ring around a dot in the field's own contrast */
QRadioButton::indicator:checked {{
    width: 6px;
    height: 6px;
    border: 5px solid {mark};
    background-color: {on_mark};
}}

QCheckBox::indicator:disabled,
QRadioButton::indicator:disabled {{
    border-color: {line};
    background-color: {disabled_bg};
}}

QCheckBox::indicator:checked:disabled {{
    border-color: {faint};
    background-color: {faint};
    image: url({faint_tick});
}}

QRadioButton::indicator:checked:disabled {{
    border-color: {faint};
    background-color: {disabled_bg};
}}

/* Focus: a ring around the caption of a check box; a radio button's ring
   goes around the whole button, kept clear of its dot by a border that is
   there all along, so the button does not move when it takes the focus */
QCheckBox:focus {{
    outline: 2px solid {focus};
    outline-radius: 3px;
}}

QRadioButton {{
    border: 2px solid transparent;
    border-radius: 4px;
    padding: 1px 4px 1px 3px;
}}

QRadioButton:focus {{
    border-color: {focus};
}}

/* Tabs: the main window's sit at the bottom, inner ones on top */
QTabWidget::pane {{
    border: 1px solid {line};
    background: {panel};
}}

QTabBar {{
    background: {tabbar};
}}

QTabBar::tab {{
    background: {tabbar};
    color: {tab_text};
    border: 1px solid transparent;
    padding: 5px 14px;
}}

QTabBar::tab:hover {{
    background: {tab_hover};
    color: {text};
}}

QTabBar::tab:selected {{
    background: {panel};
    color: {tab_selected};
    border-color: {line};
}}

QTabBar::tab:bottom:selected {{
    border-top: 1px solid {panel};
    border-bottom: 3px solid {accent};
}}

QTabBar::tab:top:selected {{
    border-bottom: 1px solid {panel};
    border-top: 3px solid {accent};
}}

/* Toolbars; their pictures are drawn in the ink and accent given here */
QToolBar {{
    background-color: {toolbar};
    border: none;
    border-bottom: 1px solid {line};
    padding: 2px 4px;
    spacing: 2px;
}}

linkvale--PictureToolBar {{
    qproperty-pictureInk: {bar_ink};
    qproperty-pictureAccent: {bar_accent};
}}

QToolBar#TopBar {{
    background-color: {top};
    border-bottom: 1px solid {top_line};
}}

linkvale--PictureToolBar#TopBar {{
    qproperty-pictureInk: {picture_ink};
    qproperty-pictureAccent: {picture_accent};
}}

QToolButton {{
    color: {label};
}}

QToolBar#TopBar QToolButton {{
    color: {top_text};
}}

/* Focus: a ring in the colour that stands out from the bar */
QToolBar QToolButton:focus {{
    border-color: {bar_accent};
}}

QToolBar#TopBar QToolButton:focus {{
    border-color: {picture_accent};
}}

QToolButton:disabled,
QToolBar#TopBar QToolButton:disabled {{
    color: {faint};
}}

/* Status bar */
QStatusBar {{
    background-color: {window};
    color: {status_text};
    border-top: 1px solid {border};
}}

QStatusBar QLabel {{
    color: {status_text};
}}

/* Splitter */
QSplitter::handle {{
    background: {line};
}}

QSplitter::handle:hover {{
    background: {hover_border};
}}

/* Scroll bars */
QScrollBar:vertical {{
    background: transparent;
    width: 11px;
    margin: 0;
}}

QScrollBar:horizontal {{
    background: transparent;
    height: 11px;
    margin: 0;
}}

QScrollBar::handle:vertical,
QScrollBar::handle:horizontal {{
    background: {scroll};
    border-radius: 4px;
    margin: 2px;
    min-height: 24px;
    min-width: 24px;
}}

QScrollBar::handle:vertical:hover,
QScrollBar::handle:horizontal:hover {{
    background: {scroll_hover};
}}

QScrollBar::add-line,
QScrollBar::sub-line {{
    width: 0;
    height: 0;
}}

QScrollBar::add-page,
QScrollBar::sub-page {{
    background: transparent;
}}

/* Progress: the track is a field, the part done is the marked colour */
QProgressBar {{
    background-color: {field};
    color: {text};
    border: 1px solid {edge};
    border-radius: 3px;
    text-align: center;
}}

QProgressBar::chunk {{
    background-color: {mark};
    border-radius: 2px;
}}

/* Menus and tips */
QMenu {{
    background-color: {panel};
    color: {text};
    border: 1px solid {border};
    padding: 4px 0;
}}

QMenu::item {{
    padding: 4px 22px;
}}

QMenu::item:selected {{
    background: {fill};
    color: {on_fill};
}}

QToolTip {{
    background-color: {panel};
    color: {text};
}}
"""


def main():
    folder = Path(__file__).resolve().parent.parent / "data" / "Styles"
    folder.mkdir(parents=True, exist_ok=True)
    for name, window, panel, text, accent, top, options in PALETTES:
        r = roles(window, panel, text, accent, top, options)
        title = name.rsplit(".", 1)[0]
        sheet = SHEET.format(title=title, **r)
        if r["large"]:
            sheet += LARGE.format()
        (folder / name).write_text(sheet, encoding="utf-8")
    print(f"{len(PALETTES)} styles written to {folder}")


if __name__ == "__main__":
    main()
