// SPDX-License-Identifier: MIT
#pragma once

#include "cli/OptionRoom.h"

namespace kw {

// --length, --classes, --own, --exclude-dubious, --pronounce and --every-class: each one given
// replaces the stored value it names.
class CClassOptions final : public COptionRoom {
public:
    CClassOptions();

    std::vector<const QCommandLineOption*> Options() const override;
    std::optional<int> Apply(const QCommandLineParser& parser, TCommand& command) override;

private:
    QCommandLineOption m_Length;
    QCommandLineOption m_Classes;
    QCommandLineOption m_Own;
    QCommandLineOption m_Dubious;
    QCommandLineOption m_Pronounce;
    QCommandLineOption m_EveryClass;
};

}  // namespace kw
