#pragma once
// The zones and agents that the deadlines complete their data from (`cUniBusZona`,
// `cUniBusAgenti`): the least of the registries the archive classes use, a keyed read and the
// names. The zone archive is the installation's, the agents' the company's.

#include <cstdint>
#include <string>

#include "archive_objects/base/archivio_base.hpp"

namespace kal::archivi {

class cUniBusZona : public IUniBusArchivio {
  public:
    cUniBusZona();
    // 0 found (the current record), -1 the archive cannot be opened or the read fails, another
    // value when there is no such zone.
    int ReadZona(const std::string& codice, bool bloccato = false, bool riposiziona = false);
    std::string FldDenominazione() { return std::get<std::string>(valore("ZONDENOMINAZIONE")); }
    std::string GetPathArchivio(bool idx = false) override;

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
};

class cUniBusAgenti : public IUniBusArchivio {
  public:
    cUniBusAgenti();
    int ReadAgente(int32_t codice, bool bloccato = false, bool riposiziona = false);
    std::string FldCognome() { return std::get<std::string>(valore("AGECOGNOME")); }
    std::string FldNome() { return std::get<std::string>(valore("AGENOME")); }
    std::string GetPathArchivio(bool idx = false) override;

  protected:
    std::string GetMacro(int indice) const override;
    std::vector<int> campiChiave(int chiave) const override;
};

}  // namespace kal::archivi
