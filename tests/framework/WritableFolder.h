#pragma once

#include <string>

#include "engine/TempFolder.h"
#include "engine/system/Files.h"

// A fresh folder that stands as the writable folder for one test.
class WritableFolder : public testutil::TempFolder {
public:
    WritableFolder() : m_previous(eng::Files::writablePath()) {
        eng::Files::setWritablePath(path() + "/");
    }
    ~WritableFolder() { eng::Files::setWritablePath(m_previous); }

private:
    std::string m_previous;
};
