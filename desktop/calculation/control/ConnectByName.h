#pragma once
// Connections to a receiver known only as a QObject: a signal goes to the
// receiver's slot of a given name whose parameters it can take.

#include <QtCore/QObject>

//! Connects `signal` (a normalized signature such as "cycleReady(int,...)"
//! taken from the sender's meta-object by name) of `sender` to the slot
//! `slot_name` of `receiver` that accepts its arguments. False, and nothing
//! connected, when either is missing.
bool connect_by_name(QObject* sender, const char* signal_name, QObject* receiver, const char* slot_name,
                     Qt::ConnectionType type);
