#include "comshim/ServerExports.h"

extern "C" __attribute__((visibility("default"))) comshim::HRESULT
comshim_server_get_class_object(const comshim::Guid* clsid, comshim::ClassFactoryPtr* out) {
    return comshim::E_NOTIMPL;
}

extern "C" __attribute__((visibility("default"))) comshim::HRESULT comshim_server_use_catalogue(const char* path) {
    return comshim::E_NOTIMPL;
}
