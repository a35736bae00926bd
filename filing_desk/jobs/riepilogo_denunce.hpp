#pragma once
// The declarations summary print: for one month of one year, the employees' monthly declaration
// records of the chosen companies, INPS position by INPS position and worker by worker, with one
// detail block for each pay-data record. The print reads the declaration archives itself (the
// company records of atele, the workers of mtele, their pay data of tele_r), copies each record
// into the format's record files and drives the report engine area by area with a page handling
// of its own: page headings at a position's first worker and on each new page, the two closing
// parts at the foot of each page with a filler that pushes the last one to the page bottom, and a
// page counter per company.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/ui/motore_stampa.hpp"

namespace kal::desk {

// What the summary prints.
struct OpzioniRiepilogoDenunce {
    int mese = 0;
    int anno = 0;
    std::string posizioneInps;  // empty: every INPS position
    int unitaProduttiva = 0;    // 0: every production unit
    std::vector<int32_t> ditte;
    // The workers chosen for a single company (their codes); not looked at for several companies.
    std::vector<int32_t> dipendenti;
    // 4-byte print date.
    std::string dataStampa;
    // The progress window's label (0: none).
    uint32_t finestraProgresso = 0;
};

// The summary of the employees, or that of the sports and entertainment workers among them (the
// workers formerly declared to ENPALS), which prints each pay-data record with the day-by-day grid
// of the worker's month and closes its pages with one part only.
enum class GenereRiepilogo { Dipendenti, LavoratoriExEnpals };

class RiepilogoDenunce : public ui::EventiStampa {
  public:
    // The engine has the summary's format open and its document started.
    explicit RiepilogoDenunce(ui::MotoreStampa& motore,
                              GenereRiepilogo genere = GenereRiepilogo::Dipendenti);
    ~RiepilogoDenunce() override;

    // Prints the companies of the options; answers how many were printed.
    int fnStampaAziende(const OpzioniRiepilogoDenunce& opzioni);
    // Fills the rest of the page above `hRis` twips with the filler area.
    void CompletaPagina(int hRis);

    // "PAGINA_AZIENDA": the page of the current company, from 1; "fnUnitProRIEDENST": the
    // production unit of the filter, empty for all. In the summary of the former-ENPALS workers,
    // "fnz_GGdd_L", "_C", "_EV01", "_EV02", "_EV03": day dd's worked flag, coverage and three event
    // codes from the calendar of the pay-data record being printed (empty without one).
    void WillPrintField(const std::string& NomeArea, const std::string& NomeCampo,
                        std::string& Testo) override;
    // Amounts show through their second mask when the company keeps its figures in euro.
    void UseSecondaryMaskField(const ui::VoceArea& objField, bool& Use) override;

  private:
    // The period, the company and, while one is read, the worker, on the progress label (at most
    // 150 characters).
    void sbAggiornaEtichettaProgresso(const std::string& lavoratore);
    bool fnApriArchiviRiepilogo();
    std::string fnValoreCampoGiornaliero(int giorno, int tipo) const;
    void sbPreparaCalendarioGiornaliero();
    int fnStampaLavoratori(const std::string& posizione, const std::string& codiceFiscale);
    void sbStampaDatiRetributivi();
    bool fnAreaHaCampi(const ui::AreaStampa& area) const;
    int fnAltezzaRiservata() const;
    int fnAltezzaPiedePagina() const;
    void sbStampaFinoAStampata(const std::string& nome, int tipo);
    void sbNuovaPagina();
    void sbStampaTestate();
    void sbStampaParteRiepilogo(int n);
    void sbStampaSezione(int n);

    ui::MotoreStampa& motore_;
    const OpzioniRiepilogoDenunce* opzioni_ = nullptr;
    GenereRiepilogo genere_;
    toolbox::AISArchivio archivioAtele_, archivioMtele_, archivioTeleR_, archivioTeleCg_;
    // The calendar of the pay-data record being printed, held only while it is printed.
    std::unique_ptr<toolbox::AISRecord> calendario_;
    toolbox::AISRecord atele_, mtele_, teleR_;
    int32_t azienda_ = 0;
    std::string testoAzienda_;
    int paginaAzienda_ = 0;
    bool testata_ = false;
};

}  // namespace kal::desk
