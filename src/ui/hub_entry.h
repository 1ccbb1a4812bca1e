// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// One entry point of a window in the window hub: a call that does nothing (or answers
// R{}) while no window has put its function there, or once the owner it was put with is
// destroyed. A window registers with one line,
//     Windows().ShowOnDaySheet.connect(this, [this](DayNumber dd) { showDay(dd); });
// and the others call it as a function: Windows().ShowOnDaySheet(dd).
template <class Signature>
class HubEntry;

template <class R, class... Args>
class HubEntry<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    // The entry calls `function` while `owner` lives.
    void connect(QObject* owner, Function function)
    {
        m_owner = owner;
        m_owned = owner != nullptr;
        m_function = std::move(function);
    }

    // The entry calls `function` until it is replaced: for the fakes of tests.
    HubEntry& operator=(Function function)
    {
        connect(nullptr, std::move(function));
        return *this;
    }

    bool isConnected() const { return m_function && !(m_owned && m_owner.isNull()); }

    R operator()(Args... args) const
    {
        if (!isConnected())
            return R();
        return m_function(std::forward<Args>(args)...);
    }

private:
    Function m_function;
    QPointer<QObject> m_owner;
    bool m_owned = false;  // a destroyed owner leaves m_owner null: the entry is spent
};
