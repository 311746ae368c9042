// SPDX-License-Identifier: MIT
#pragma once
// The banners and the About link lead to pages of the maker's site.

#include "controls/Banner.h"
#include "platform/ui/Resources.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <QStringView>

namespace kw {

// The hand cursor over the control, and a click opens the maker's site address followed by
// `path` (a path and query).
template <class Link>
void PointAtMakerSite(Link& link, QStringView path)
{
    link.SetLinkCursor(LoadCursorResource(IDC_HAND_CURSOR));
    link.SetTarget(QString::fromUtf16(res::kMakerSite).append(path));
}

// The banner picture, playing, as tall as the strip the template gives it (the control's height
// as placed); what the loading did is not looked at.
inline void PlayBannerPicture(CBanner& banner)
{
    const int strip = banner.height();
    banner.LoadResourceImage(IDR_BANNER_GIF, QStringLiteral("GIF"));
    banner.FitHeight(strip);
    banner.Start();
}

}  // namespace kw
