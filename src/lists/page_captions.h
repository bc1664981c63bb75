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
// unless another page shown shares it; those show their address without the
// scheme and "www.": the host, "…" and the shortest end of the path that no
// other of them ends in ("mail.example.com/…/1001"), or the whole of it where
// only that tells them apart.
QStringList pageCaptions(const QList<PageCaptionSource>& pages);

} // namespace linkvale
