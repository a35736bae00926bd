#pragma once
// Two view adapters of the archive environment: the extended view of the companies' current
// accounts (`cUniVistaExt`, the lists "Lista Conti Correnti") and the handler of multi-record
// views (`CVistaMultiRec`), which fills view rows from the rows of a linked archive.

#include <cstdint>
#include <string>
#include <vector>

#include "archive_objects/base/errore.hpp"

namespace kal::shell {
class ContenitoreHost;
}

namespace kal::archivi {

class cUniVistaExt {
  public:
    void ImpostaError(Collettore errore) { errore_ = std::move(errore); }
    // 1 the accounts, 2 the accounts with the closed-account column.
    void ImpostaTipoVistaExt(int32_t tipo) { tipo_ = tipo; }
    const std::string& Buffer() const { return buffer_; }
    void ImpostaBuffer(std::string buffer) { buffer_ = std::move(buffer); }
    void ImpostaPathNameArc(std::string percorso) { percorso_ = std::move(percorso); }
    void ImpostaCodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    void ImpostaKeyArc(int16_t chiave) { chiave_ = chiave; }
    // 0 a record was chosen (its buffer in Buffer), another value none; 1 also for a list kind
    // that does not exist, after telling so; -1 after a failure.
    int32_t Vista();

  private:
    Collettore errore_;
    int32_t tipo_ = 0;
    std::string buffer_;
    std::string percorso_;
    int32_t codiceAzienda_ = -1;
    int16_t chiave_ = -1;
};

class CVistaMultiRec {
  public:
    // The caller's container, kept until the temporary files are closed.
    void ImpostaContenitore(shell::ContenitoreHost* contenitore) { contenitore_ = contenitore; }
    shell::ContenitoreHost* Contenitore() const { return contenitore_; }
    void ImpostaCodiceAzienda(int32_t codice) { codiceAzienda_ = codice; }
    int32_t CodiceAzienda() const { return codiceAzienda_; }
    // The view's name, kept in upper case.
    void ImpostaNomeVistaVMR(const std::string& nome);
    const std::string& NomeVistaVMR() const { return nomeVista_; }
    bool ApriFileTemporanei() { return true; }
    void ChiudiFileTemporanei() { contenitore_ = nullptr; }
    // Every row is shown.
    int32_t OnRecordRead(const std::vector<std::string>&) { return 1; }
    int32_t BeforeRecordRead() { return 0; }
    // A linked row found fills the view row: the third field of a row of four into the view's
    // second; of a row of three into the fourth ("W" rows) or the sixth ("A" rows).
    int32_t AfterRecordRead(const std::string& tabella, std::vector<std::string>& rigaVista,
                            const std::vector<std::string>& rigaCollegata, bool trovata);

  private:
    shell::ContenitoreHost* contenitore_ = nullptr;
    int32_t codiceAzienda_ = 0;
    std::string nomeVista_;
};

}  // namespace kal::archivi
