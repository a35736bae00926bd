#pragma once
// The invoicing product's web log of new subjects, read one customer code at a time from its
// archive: a code the log holds under "c" or "C" was taken by a web order.

#include <memory>

#include "archive_objects/base/oggetti_esterni.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

class RegistroWebNominativi : public WebLogNominativi {
  public:
    RegistroWebNominativi();
    ~RegistroWebNominativi() override;

    void ImpostaError(Collettore errore) override { errore_ = std::move(errore); }
    // The log reports no progress of its own.
    void DisattivaProgress() override {}
    void ImpostaCodiceAzienda(int32_t codice) override { azienda_ = codice; }
    void ImpostaOttimizzaCicli(bool ottimizza) override { ottimizza_ = ottimizza; }
    int Fd() const override { return archivio_.NumeroArchivio(); }
    int Index() const override { return archivio_.IndexKey(); }
    void ImpostaIndex(int chiave) override { archivio_.ImpostaIndexKey(chiave); }
    // The archive's handle, negative when it cannot be opened (the failure goes to the
    // collector).
    int OpenArchivio(int modoApertura, int tipoBlocco, int chiave) override;
    // The key of the next read: record type and customer code of the company set. The log
    // keeps no filter record: a filter key is not held.
    void SetKey0(const std::string& tipoRecord, int32_t codice, bool filtro) override;
    // 0 found, 1 not found, -1 failure (reported to the collector).
    int Read() override;
    void CloseArchivio() override;

  private:
    void segnala(const char* membro, const char* operazione, int numero);

    Collettore errore_;
    int32_t azienda_ = 0;
    bool ottimizza_ = false;
    toolbox::AISArchivio archivio_;
    toolbox::AISRecord record_;
};

}  // namespace kal::archivi
