/*
 * Gives keyed reading of the zones and of the agents through the common archive base class. Each
 * class supplies its path, its field names and the fields of its key, and its read method opens
 * the archive for the one read through a UsoArchivio object. Both read methods follow the same
 * steps and report failures in the same way.
 */
#include "archive_objects/base/zone_agenti.hpp"

#include <fmt/format.h>

#include "platform/descriptors/uniarc01/zone_agenti.hpp"

namespace kal::archivi {

namespace {

// Neither archive has an identifier of the environment: the classes build their paths.
constexpr int SENZA_IDENTIFICATIVO = -1;

}  // namespace

cUniBusZona::cUniBusZona()
    : IUniBusArchivio({"cUniBusZona", SENZA_IDENTIFICATIVO, pds::uniarc01::zone::LAYOUT}) {
    CloseArchivio();
}

std::string cUniBusZona::GetPathArchivio(bool idx) {
    return idx ? Env()->RadiceDati() + "/Base/Idx/Zone" : Env()->RadiceDati() + "/Base/Zone";
}

std::string cUniBusZona::GetMacro(int indice) const {
    return indice == 0 ? "ZONCODICE" : indice == 1 ? "ZONDENOMINAZIONE" : "";
}

std::vector<int> cUniBusZona::campiChiave(int chiave) const {
    return chiave == 0 ? std::vector<int>{0} : std::vector<int>{};
}

// The result starts at -1, so an archive that does not open and an exception both end in -1. That
// value also leaves the method's name in the error trace, even when it comes from Read itself.
int cUniBusZona::ReadZona(const std::string& codice, bool bloccato, bool riposiziona) {
    const std::string testoMembro = membro(".ReadZona()");
    int esito = -1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (uso.aperto()) {
            SetKey(0, {testo(codice)}, false);
            esito = Read(bloccato, riposiziona);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

cUniBusAgenti::cUniBusAgenti()
    : IUniBusArchivio({"cUniBusAgenti", SENZA_IDENTIFICATIVO, pds::uniarc01::agenti::LAYOUT}) {}

std::string cUniBusAgenti::GetPathArchivio(bool idx) {
    if (idx) return Env()->RadiceDati() + "/Cont/Idx/Agenti";
    // The company code is padded to five digits, so company 7 reads /Cont/00007/Agenti; the index
    // path above carries no company.
    return fmt::format("{}/Cont/{:05d}/Agenti", Env()->RadiceDati(), CodiceAzienda());
}

std::string cUniBusAgenti::GetMacro(int indice) const {
    static const char* const NOMI[] = {"AGECODICE", "AGECOGNOME", "AGENOME"};
    // Positions outside 0 to 2 give an empty name; the bound must grow with NOMI.
    return indice >= 0 && indice < 3 ? NOMI[indice] : "";
}

std::vector<int> cUniBusAgenti::campiChiave(int chiave) const {
    return chiave == 0 ? std::vector<int>{0} : std::vector<int>{};
}

int cUniBusAgenti::ReadAgente(int32_t codice, bool bloccato, bool riposiziona) {
    const std::string testoMembro = membro(".ReadAgente()");
    int esito = -1;
    try {
        UsoArchivio uso(*this, 0, true);
        if (uso.aperto()) {
            SetKey(0, {codice}, false);
            esito = Read(bloccato, riposiziona);
        }
    } catch (...) {
        Error()->AddError(testoMembro);
    }
    if (esito == -1) Error()->Trace().push_back(testoMembro);
    return esito;
}

}  // namespace kal::archivi
