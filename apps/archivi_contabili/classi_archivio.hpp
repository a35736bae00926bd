#pragma once
// The archive classes the command-line front knows: for each its name on the command line, what
// it holds, and how an object of it is made for a company (scope set, nothing opened).

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi::fronte {

struct ClasseArchivio {
    std::string_view nome;
    std::string_view descrizione;
    std::function<std::unique_ptr<IUniBusArchivio>(int32_t azienda)> crea;
};

std::span<const ClasseArchivio> classiArchivio();
const ClasseArchivio* trovaClasse(std::string_view nome);

}  // namespace kal::archivi::fronte
