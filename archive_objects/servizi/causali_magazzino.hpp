#pragma once
// The warehouse causals a causal links to, read from the warehouse side's causal archive: the
// causals of record kind "M" by code.

#include "archive_objects/causali/causali.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

class LettoreCausaliMagazzino : public LettoreCausaleCollegata {
  public:
    LettoreCausaliMagazzino();
    ~LettoreCausaliMagazzino() override;

    void ImpostaError(Collettore errore) override { errore_ = std::move(errore); }
    bool Aperto() const override { return archivio_.NumeroArchivio() >= 0; }
    // Negative, with the failure in the collector, when the archive cannot be opened.
    int Apri() override;
    // 0 found, 1 not found, -1 failure (reported to the collector); the key in use is put back.
    int Leggi(int32_t codice) override;
    std::string Descrizione() override { return descrizione_; }
    void Chiudi() override;

  private:
    void segnala(const char* membro, const char* operazione, int numero);

    Collettore errore_;
    toolbox::AISArchivio archivio_;
    toolbox::AISRecord record_;
    std::string descrizione_;
};

}  // namespace kal::archivi
