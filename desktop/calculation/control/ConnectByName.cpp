/*
 * Looks up a signal and a slot by bare name in the two objects' meta-objects and connects them, so
 * the caller needs neither class's header. The signal is found first because the slot is chosen by
 * whether it can take that signal's arguments.
 */
#include "calculation/control/ConnectByName.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QMetaObject>

namespace {

//! The first method of `object` named `name` of the kind, with a test.
template <typename Accept>
QMetaMethod method_named(const QObject* object, const char* name, QMetaMethod::MethodType kind, Accept&& accept)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == kind && method.name() == name && accept(method))
            return method;
    }
    return QMetaMethod();
}

} // namespace

bool connect_by_name(QObject* sender, const char* signal_name, QObject* receiver, const char* slot_name,
                     Qt::ConnectionType type)
{
    if (sender == nullptr || receiver == nullptr)
        return false;
    const QMetaMethod signal =
        method_named(sender, signal_name, QMetaMethod::Signal, [](const QMetaMethod&) { return true; });
    if (!signal.isValid())
        return false;
    // Overloads that cannot take the signal's arguments are passed over; the first that fits,
    // counted from the base classes down, is connected.
    const QMetaMethod slot =
        method_named(receiver, slot_name, QMetaMethod::Slot, [&signal](const QMetaMethod& candidate) {
            return QMetaObject::checkConnectArgs(signal, candidate);
        });
    if (!slot.isValid())
        return false;
    return static_cast<bool>(QObject::connect(sender, signal, receiver, slot, type));
}
