#pragma once
// The project's and the user's details: edited in the information dialogs,
// stored in the settings files and shown in the report header.

#include <QtCore/QString>

struct ProjectInfo {
    QString name;
    QString customer;
    QString details;
};

struct UserInfo {
    QString name;
    QString company;
    QString telephone;
    QString email;
    QString contact;
};
