// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/Profile.h"

#include <QString>
#include <QVariant>

#include <map>
#include <ostream>
#include <vector>

namespace kw {

// A profile held in memory that answers reads from Stored, records every call in order, and
// fails the write of FailingKey.
class ScriptedProfile final : public kw::IProfile {
public:
    struct Call {
        QString Operation;  // "GetInt", "GetString", "WriteInt" or "WriteString"
        QString Section;
        QString Key;
        QVariant Value;  // the default of a read, the value of a write

        // Compares all four fields, so two lists of calls are equal only if order, section, key
        // and value agree.
        bool operator==(const Call&) const = default;

        // A friend in the class, where googletest finds it by argument-dependent lookup when it
        // prints a mismatch.
        friend void PrintTo(const Call& call, std::ostream* out)
        {
            *out << call.Operation.toStdString() << '(' << call.Section.toStdString() << ", "
                 << call.Key.toStdString() << ", " << call.Value.toString().toStdString() << ')';
        }
    };

    // Keyed by the entry's name alone: the same key in two sections shares one value.
    std::map<QString, QVariant> Stored;
    QString FailingKey;
    std::vector<Call> Calls;

    int GetProfileInt(const QString& section, const QString& key, int defaultValue) override
    {
        Calls.push_back({QStringLiteral("GetInt"), section, key, defaultValue});
        const auto found = Stored.find(key);
        // A stored value of another kind is converted, and toInt() gives 0, not the default, for
        // text that is no number.
        return found == Stored.end() ? defaultValue : found->second.toInt();
    }

    QString GetProfileString(const QString& section, const QString& key,
                             const QString& defaultValue) override
    {
        Calls.push_back({QStringLiteral("GetString"), section, key, defaultValue});
        const auto found = Stored.find(key);
        return found == Stored.end() ? defaultValue : found->second.toString();
    }

    bool WriteProfileInt(const QString& section, const QString& key, int value) override
    {
        return Write(QStringLiteral("WriteInt"), section, key, value);
    }

    bool WriteProfileString(const QString& section, const QString& key,
                            const QString& value) override
    {
        return Write(QStringLiteral("WriteString"), section, key, value);
    }

    bool HoldsProfileInt(const QString&, const QString& key) override
    {
        // Adds nothing to Calls, so a test that compares Calls sees reads and writes only, however
        // often a save asks this.
        return Stored.count(key) != 0;
    }

    bool HoldsProfileString(const QString&, const QString& key) override
    {
        return Stored.count(key) != 0;
    }

private:
    bool Write(const QString& operation, const QString& section, const QString& key,
               const QVariant& value)
    {
        // Recorded before the failure is decided, so a refused write still shows as the last call,
        // while Stored keeps its old value.
        Calls.push_back({operation, section, key, value});
        if (key == FailingKey)
            return false;
        Stored[key] = value;
        return true;
    }
};

}  // namespace kw
