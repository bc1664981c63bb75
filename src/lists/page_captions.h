#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace linkvale {

// A page of a list as its tile shows it: its short name and its address.
struct PageCaptionSource {
    QString name;
    QString address;
};

// The captions of page tiles shown together. A page keeps its short name
// unless another page shown shares it; those show "…/" and the shortest end
// of their address's path that no other of them ends in ("…/1001"), or,
// where no end of the path tells them apart, the address without its scheme
// and "www.", or else the whole address.
QStringList pageCaptions(const QList<PageCaptionSource>& pages);

} // namespace linkvale
