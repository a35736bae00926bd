#pragma once
// The single registry of subjects, read one subject at a time by its code from its archive.

#include <memory>

#include "archive_objects/base/oggetti_esterni.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

class RegistroAnagraficheArchivio : public RegistroAnagrafiche {
  public:
    RegistroAnagraficheArchivio();
    ~RegistroAnagraficheArchivio() override;

    void ImpostaError(Collettore errore) override { errore_ = std::move(errore); }
    // With the cycles optimised the archive stays open between reads.
    void ImpostaOttimizzaCicli(bool ottimizza) override { ottimizza_ = ottimizza; }
    void CloseArchivio() override;
    std::string TipoRecordAnagrafica() override;
    std::string GetItemKey(const std::string& tipoRecord, int32_t codice) override;
    // 0 found (the subject is the current record), 1 not found (the record is left empty),
    // -1 failure, reported to the collector.
    int ReadAnagrafica(int32_t codice) override;
    std::string Buffer() override { return record_.Buffer(); }
    void ImpostaBuffer(const std::string& buffer) override { record_.ImpostaBuffer(buffer); }
    std::string FldRagioneSociale() override;
    void ImpostaFldRagioneSociale(const std::string& v) override;
    std::string FldNome() override;
    std::string FldCodiceFiscale() override;
    std::string FldCodiceFiscaleStampe() override;
    std::string FldPartitaIva() override;

  private:
    void segnala(const char* membro, const char* operazione, int numero);

    Collettore errore_;
    bool ottimizza_ = false;
    toolbox::AISArchivio archivio_;
    toolbox::AISRecord record_;
};

}  // namespace kal::archivi
