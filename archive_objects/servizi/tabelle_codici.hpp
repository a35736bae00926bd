#pragma once
// The code tables the customer and supplier classes describe their codes from, each read from
// its archive through the record manager: the foreign countries and the ISO countries (shared by
// all companies, with whether the country is in the European Community), and a company's
// grouping codes and withholding codes.

#include <memory>
#include <string>
#include <string_view>

#include "archive_objects/base/oggetti_esterni.hpp"
#include "platform/descriptors/tracciato.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

// A country table: the archive, its code, description and Community fields.
struct DefinizioneTabellaPaesi {
    std::string_view percorso;
    const pds::Tracciato* tracciato;
    std::string_view codice, descrizione, cee;
};
const DefinizioneTabellaPaesi& tabellaPaesiEsteri();
const DefinizioneTabellaPaesi& tabellaPaesiIso();

class TabellaPaesiArchivio : public TabellaPaesi {
  public:
    explicit TabellaPaesiArchivio(const DefinizioneTabellaPaesi& definizione);
    ~TabellaPaesiArchivio() override;

    bool HaArchivio() const override { return aperta_; }
    // A table that cannot be opened answers its reads with -1.
    void OpenArc(int modoApertura, int tipoBlocco, int chiave) override;
    int Index() const override { return archivio_.IndexKey(); }
    void ImpostaIndex(int chiave) override { archivio_.ImpostaIndexKey(chiave); }
    // A code longer than the table's is in no entry.
    void SetKey0(const std::string& codice) override;
    int Read() override;
    std::string Descrizione() const override;
    bool PaeseCEE() const override;
    void CloseArc() override;

  private:
    const DefinizioneTabellaPaesi& d_;
    toolbox::AISArchivio archivio_;
    toolbox::AISRecord record_;
    bool aperta_ = false;
    bool chiaveValida_ = false;
};

// A company's table of codes: the archive in its accounting folder, the code field (text or
// whole number) and the description.
struct DefinizioneArchivioCodici {
    std::string_view nome;
    const pds::Tracciato* tracciato;
    std::string_view codice, descrizione;
    bool codiceNumerico;
};
const DefinizioneArchivioCodici& archivioRaggruppamenti();
const DefinizioneArchivioCodici& archivioRitenute();

class ArchivioCodiciAzienda : public ArchivioCodici {
  public:
    explicit ArchivioCodiciAzienda(const DefinizioneArchivioCodici& definizione);
    ~ArchivioCodiciAzienda() override;

    void ImpostaError(Collettore errore) override { errore_ = std::move(errore); }
    // The table reports no progress of its own.
    void ImpostaProgress(std::shared_ptr<cProgress>) override {}
    void ImpostaCodiceAzienda(int32_t codice) override;
    void ImpostaOttimizzaCicli(bool ottimizza) override { ottimizza_ = ottimizza; }
    // Opens the company's archive when closed and closes it again unless told to keep it open.
    // 0 found, 1 not found (also a code the table cannot hold), -1 failure (reported to the
    // collector).
    int Leggi(const std::string& codice) override;
    std::string FldDescrizione() const override { return descrizione_; }
    void CloseArchivio() override;

    // The archive of the company set ("/usr/cont/00012/raggrup").
    std::string Percorso() const;

  private:
    void segnala(const char* membro, const char* operazione, int numero);

    const DefinizioneArchivioCodici& d_;
    Collettore errore_;
    int32_t azienda_ = 0;
    bool ottimizza_ = false;
    toolbox::AISArchivio archivio_;
    toolbox::AISRecord record_;
    std::string descrizione_;
};

}  // namespace kal::archivi
