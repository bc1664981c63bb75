#pragma once

#include "tiles/room_context.h"

#include <QObject>

#include <memory>

namespace linkvale {

class AddressIntake;
class PageSourceCapture;
class PasswordFileWindow;
class PasswordFiles;
class PasswordsTab;
class TExpPswd1;
class TImpPswd1;

// The Passwords tab wired to the password table, the addresses dropped on
// it, and the password files its Import and Export buttons exchange.
class PasswordsRoom : public QObject {
    Q_OBJECT
public:
    PasswordsRoom(RoomContext& context, PasswordsTab& tab, AddressIntake& addresses,
                  QObject* parent = nullptr);
    ~PasswordsRoom() override;

    // The room's windows, built after the main window.
    void attachWindows(TImpPswd1* importWindow, TExpPswd1* exportWindow);

    std::unique_ptr<PasswordFiles> passwordFiles;
    PageSourceCapture* sourceCapture;

private:
    void connectPasswordFiles();
    void registerFolderTiles();
    static void showWindow(PasswordFileWindow* window);

    RoomContext& context_;
    PasswordsTab& tab_;
    TImpPswd1* importWindow_ = nullptr;
    TExpPswd1* exportWindow_ = nullptr;
};

} // namespace linkvale
