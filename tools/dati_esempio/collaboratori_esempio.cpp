#include "tools/dati_esempio/collaboratori_esempio.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/base/codici_fiscali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/lavdip.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/detrfam.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/contrib.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/descriptors/sub/rbuste.hpp"
#include "platform/descriptors/sub/tabe.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "tools/generatore/archivi.hpp"
#include "tools/generatore/azienda.hpp"

namespace kal::strumenti {

namespace {

using core::Dec;
using pds::Record;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace co = pds::contratt;
namespace cb = pds::sub_contrib;

constexpr int AZIENDA = 1;
// The separate management's contribution codes of 2024: a director without other cover
// (33.72 %), a collaborator with DIS-COLL (35.03 %), a pensioner or one with other cover (24 %);
// a third borne by the collaborator, two thirds by the company.
constexpr int CODICE_SENZA_COPERTURA = 1;
constexpr int CODICE_DIS_COLL = 2;
constexpr int CODICE_ALTRA_COPERTURA = 3;

// Each company's INPS position 1 of the collaborators' payroll: its registration number with
// INPS, under which the separate management's collaborators are declared.
constexpr int POSIZIONE_COLLABORATORI = 1;
constexpr const char* MATRICOLA_INPS = "7000428596";

// The amateur sports association of the sample, company 0008: a club of Rome registered in the
// national register of amateur sports activities, with no employees; its coach is paid as a sports
// collaborator, whose fees the sports work reform frees of contributions and income tax within
// the year's thresholds. Its tax code is that of a non-commercial body (no VAT number).
constexpr int ASSOCIAZIONE_SPORTIVA = 8;
constexpr const char* MATRICOLA_ASSOCIAZIONE = "7000735214";
constexpr const char* DENOMINAZIONE_ASSOCIAZIONE = "ASD POLISPORTIVA PIETRALATA";
// Its tax code without the check digit, which the installation completes.
constexpr const char* CODICE_FISCALE_ASSOCIAZIONE = "9758341058";

Record posizioneInps(int azienda, const char* matricola, const std::string& descrizione) {
    namespace p = pds::inps;
    Record r(p::tracciato);
    r.setTesto(p::IN_TIPO, "A");
    r.setIntero(p::IN_DITTA, azienda);
    r.setIntero(p::IN_NUMERO, POSIZIONE_COLLABORATORI);
    r.setTesto(p::IN_CODICE, matricola);
    r.setTesto(p::IN_CODICE_COLLABORATORI, matricola);
    r.setTesto(p::IN_DESCRIZIONE, descrizione);
    r.setTesto(p::IN_ACCENTRAMENTO, "N");
    return r;
}

Dec importo(const char* testo) {
    return *Dec::daTesto(testo);
}

Record contributo(int codice, const char* totale, const char* collaboratore) {
    Record c(cb::tracciato);
    c.setTesto(cb::CB_TIPO, "A");
    c.setIntero(cb::CB_CODICE, codice);
    c.setDec(cb::CB_ALIQUOTA_TOTALE_1, importo(totale));
    c.setDec(cb::CB_ALIQUOTA_COLLABORATORE_1, importo(collaboratore));
    return c;
}

// The table of the collaborators with other cover, which the sports collaborator's contract takes:
// amateur sports workers' compensation of 2024 is free of contributions up to 5,000.00 a year.
Record sportivi() {
    Record c = contributo(CODICE_ALTRA_COPERTURA, "24", "8");
    c.setDec(cb::CB_SOGLIA_ESENZIONE_SPORTIVI, importo("5000"));
    return c;
}

// The items that show the sports compensation exempt from contributions ("ESECSP") and from
// income tax ("ESENSP"): withheld in sign, but neither paid nor withheld in the net, nor subject
// to contributions or tax.
Record voceEsenzione(int codice, const char* descrizione, const char* personalizzazione) {
    namespace ca = pds::causa;
    Record d(ca::tracciato);
    d.setTesto(ca::CA_TIPO, " ");
    d.setIntero(ca::CA_CODICE, codice);
    d.setTesto(ca::CA_DESCRIZIONE, descrizione);
    d.setTesto(ca::CA_CLASSE, personalizzazione);
    d.setTesto(ca::CA_SEGNO, "-");
    d.setTesto(ca::CA_CATEGORIA, "0");
    d.setTesto(ca::CA_CODICE_FISCALE, "0");
    d.setTesto(ca::CA_ASSOGGETTAMENTO, "0");
    return d;
}

struct Collaboratore {
    int azienda;  // the company of the collaborators' payroll that pays him
    int codice;
    int scheda;  // the collaborator's card among the company's workers of the labour area
    const char *cognome, *nome, *codiceFiscale;
    int codiceContributo;
    const char* reddito;  // the year's income for the deductions
    bool sportivo;
};

const Collaboratore collaboratori[] = {
    // VERDI ANNA, director of the company, 2,500.00 a month. Her income of the year for the
    // deductions, as her consultant presumes it: the twelve fees of her contract less her share
    // of the separate management's contributions, 30,000.00 - 11.24 % = 30,000.00 - 3,372.00.
    {AZIENDA, 1, 201, "VERDI", "ANNA", "VRDNNA80A41H501H", CODICE_SENZA_COPERTURA, "26628", false},
    // NERI PAOLO, coach of the amateur sports association under the sports work reform, with
    // other cover.
    {ASSOCIAZIONE_SPORTIVA, 1, 1, "NERI", "PAOLO", "NRIPLA95M10F205O", CODICE_ALTRA_COPERTURA,
     "9600", true},
};

Record anagrafica(const Collaboratore& c) {
    Record a(pds::dip::tracciato);
    pds::setTesto(a.dati(), sd::SD_TIPO, "A");
    pds::setIntero(a.dati(), sd::SD_CODICE, c.codice);
    pds::setIntero(a.dati(), sd::SD_ANNO, 2024);
    pds::setTesto(a.dati(), sd::SD_COGNOME, c.cognome);
    pds::setTesto(a.dati(), sd::SD_NOME, c.nome);
    pds::setTesto(a.dati(), sd::SD_CODICE_FISCALE, c.codiceFiscale);
    pds::setTesto(a.dati(), sd::SD_STATO, "1");
    pds::setTesto(a.dati(), sd::SD_DETRAZIONE_LAVORO, "S");
    pds::setTesto(a.dati(), sd::SD_DETRAZIONI_GIORNI, "S");
    pds::setTesto(a.dati(), sd::SD_USA_REDDITO_ANAGRAFICA, "S");
    pds::setDec(a.dati(), sd::SD_REDDITO_DETRAZIONI, importo(c.reddito));
    pds::setTesto(a.dati(), sd::SD_CODICE_TRIBUTO, "1001");
    // The family data of the master are those of 2024 (no member declared).
    pds::setIntero(a.dati(), sd::SD_ANNO_FAMILIARI, 2024);
    if (c.sportivo) {
        pds::setTesto(a.dati(), sd::SD_SPORTIVO, "S");
        pds::setTesto(a.dati(), sd::SD_REGIME_SPORT_2023, "S");
    }
    return a;
}

// The numeric sheet of 2024, with nothing carried yet.
Record numerica(const Collaboratore& c) {
    Record n(pds::dip::tracciato);
    pds::setTesto(n.dati(), ns::NS_TIPO, "N");
    pds::setIntero(n.dati(), ns::NS_CODICE, c.codice);
    pds::setIntero(n.dati(), ns::NS_ANNO, 2024);
    return n;
}

Record contratto(const Collaboratore& c) {
    Record r(co::tracciato);
    r.setTesto(co::CO_TIPO, "A");
    r.setIntero(co::CO_ANNO, 2024);
    r.setIntero(co::CO_COLLABORATORE, c.codice);
    r.setIntero(co::CO_NUMERO, 1);
    r.setData(co::CO_DATA_INIZIO, core::numeroGiorno(2024, 1, 1));
    r.setData(co::CO_DATA_FINE, core::numeroGiorno(2024, 12, 31));
    r.setIntero(co::CO_CODICE_CONTRIBUTO, c.codiceContributo);
    // The company's INPS position of its collaborators, which the payslips of the contract carry
    // and the monthly declaration declares them under.
    r.setIntero(co::CO_NUMERO_POSIZIONE, POSIZIONE_COLLABORATORI);
    r.setIntero(co::CO_POSIZIONE_INPS, POSIZIONE_COLLABORATORI);
    r.setTesto(co::CO_DESCRIZIONE, c.sportivo ? "ALLENATORE" : "AMMINISTRATORE");
    // A director of the company; the sports collaborator's contract takes the sports exemption.
    r.setTesto(co::CO_TIPO_RAPPORTO, "01");
    if (c.sportivo) r.setTesto(co::CO_ESENZIONE_SPORTIVI, "S");
    return r;
}

// The collaborator's card among the company's workers of the labour area, after the employees':
// the monthly declaration's file picks the company's workers from these cards.
Record schedaLavoro(const Collaboratore& c) {
    namespace l = pds::lavdip;
    Record r(l::tracciato);
    r.setTesto(l::LV_TIPO, "A");
    r.setIntero(l::LV_NUMERO, c.scheda);
    r.setIntero(l::LV_ANNO, 0);
    r.setTesto(l::LV_COGNOME, c.cognome);
    r.setTesto(l::LV_NOME, c.nome);
    r.setTesto(l::LV_CODICE_LAVORATORE, c.codiceFiscale);
    return r;
}

// The company's cards of the labour area: company 0001's, written with its employees, gain its
// collaborators'; the association, which has no employees, gets its own archive of cards.
int aggiungiSchedeLavoro(int azienda) {
    char archivio[32];
    std::snprintf(archivio, sizeof archivio, "/usr/lav/%04d/dip", azienda);
    if (azienda != AZIENDA && generatore::scriviArchivio(archivio, pds::lavdip::tracciato, {}) != 0)
        return 1;
    isam::ArchivioAperto schede(archivio, 'u', 'a');
    if (!schede) {
        std::fprintf(stderr, "errore %d in apertura di %s\n", schede.errore(), archivio);
        return 1;
    }
    for (const Collaboratore& c : collaboratori) {
        if (c.azienda != azienda) continue;
        Record r = schedaLavoro(c);
        std::vector<char> immagine(static_cast<std::size_t>(schede.lunghezzaRecord()), '\0');
        std::copy_n(r.dati(), std::min(immagine.size(), r.immagine().size()), immagine.begin());
        if (const int rc = schede.aggiungi(immagine); rc != 0) {
            std::fprintf(stderr, "errore %d in scrittura di %s\n", rc, archivio);
            return 1;
        }
    }
    return 0;
}

// A company's postal code and its ATECO activity code in its record of the unified registry: the
// collaborators' list of the UniEmens file opens with them. Company 0001 (engineering, 71.12.10)
// has its record from the installation; the association (sports clubs, 93.12.00) gets its own.
int completaAnagraficaUnica(int azienda, const char* cap, const char* ateco) {
    namespace au = pds::unica;
    if (azienda != AZIENDA) {
        generatore::Scrittore nuova("/usr/base/unica");
        if (!nuova.aggiungi(generatore::anagraficaUnica(
                azienda, base::completaPartitaIva(CODICE_FISCALE_ASSOCIAZIONE),
                DENOMINAZIONE_ASSOCIAZIONE)))
            return 1;
    }
    isam::ArchivioAperto unica("/usr/base/unica", 'u', 'a');
    if (!unica) return 1;
    std::vector<char> r(static_cast<std::size_t>(unica.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), au::AUTR, "A");
    pds::setIntero(r.data(), au::AUCODNO, azienda);
    if (unica.leggiEsatto(r) != 0) return 1;
    pds::setTesto(r.data(), au::AU_CAP_131, cap);
    pds::setTesto(r.data(), au::AU_1106, ateco);
    return unica.riscrivi(r) != 0 ? 1 : 0;
}

// The company record of the collaborators' payroll; company 0001 rounds the net pay to the
// nearest euro, the association pays it to the cent.
Record dittaCollaboratori(int azienda) {
    Record ditta(pds::sub_ditte::tracciato);
    ditta.setTesto(pds::sub_ditte::DS_TIPO, "A");
    ditta.setIntero(pds::sub_ditte::DS_DITTA, azienda);
    if (azienda == AZIENDA) {
        ditta.setTesto(pds::sub_ditte::DS_ARROTONDA_NETTO, "S");
        ditta.setTesto(pds::sub_ditte::DS_MODO_ARROTONDAMENTO, "1");
    }
    return ditta;
}

// The company's folder of the collaborators' payroll: its collaborators' masters and numeric
// sheets, their contracts, and the payslips' archives, empty.
int scriviCartellaCollaboratori(int azienda) {
    namespace g = generatore;
    std::vector<Record> dip, contratti;
    for (const Collaboratore& c : collaboratori) {
        if (c.azienda != azienda) continue;
        dip.push_back(anagrafica(c));
        dip.push_back(numerica(c));
        contratti.push_back(contratto(c));
    }
    char cartella[32];
    std::snprintf(cartella, sizeof cartella, "/usr/sub/%04d/", azienda);
    const std::string c = cartella;
    int esito = 0;
    esito |= g::scriviArchivio(c + "dip", pds::dip::tracciato, dip);
    esito |= g::scriviArchivio(c + "contratt", co::tracciato, contratti);
    esito |= g::scriviArchivio(c + "buste", pds::sub_buste::tracciato, {});
    // The payslips' companions: pay items, other data, 'R' records.
    esito |= g::scriviArchivio(c + "cbuste", pds::sub_cbuste::tracciato, {});
    esito |= g::scriviArchivio(c + "abuste", pds::sub_abuste::tracciato, {});
    esito |= g::scriviArchivio(c + "rbuste", pds::sub_rbuste::tracciato, {});
    // The collaborators' dependants of the year: none declared.
    esito |= g::scriviArchivio(c + "detrfam", pds::detrfam::tracciato, {});
    return esito;
}

}  // namespace

int scriviCollaboratori2024() {
    namespace g = generatore;
    Record tabe(pds::sub_tabe::tracciato);
    tabe.setTesto(pds::sub_tabe::ST_TIPO, "1");
    tabe.setIntero(pds::sub_tabe::ST_CODICE, 1);
    // The separate management's yearly ceiling of 2024.
    tabe.setDec(pds::sub_tabe::ST_MASSIMALE_INPS, importo("119650"));
    // The amateur sports workers' compensation of 2024 is free of income tax up to 15,000.00.
    tabe.setDec(pds::sub_tabe::ST_FRANCHIGIA_FISCALE_SPORTIVI, importo("15000"));
    int esito = 0;
    esito |=
        g::scriviArchivio("/usr/sub/base/ditte", pds::sub_ditte::tracciato,
                          {dittaCollaboratori(AZIENDA), dittaCollaboratori(ASSOCIAZIONE_SPORTIVA)});
    esito |= g::scriviArchivio("/usr/sub/base/contrib", cb::tracciato,
                               {contributo(CODICE_SENZA_COPERTURA, "33.72", "11.24"),
                                contributo(CODICE_DIS_COLL, "35.03", "11.68"),
                                sportivi()});
    esito |= g::scriviArchivio(
        "/usr/sub/base/inps", pds::inps::tracciato,
        {posizioneInps(AZIENDA, MATRICOLA_INPS, "TECNOPROGETTI TIBURTINA SRL COLLABORATORI"),
         posizioneInps(ASSOCIAZIONE_SPORTIVA, MATRICOLA_ASSOCIAZIONE,
                       std::string(DENOMINAZIONE_ASSOCIAZIONE) + " COLLABORATORI")});
    esito |= g::scriviArchivio("/usr/sub/base/tabe", pds::sub_tabe::tracciato, {tabe});
    esito |= g::scriviArchivio("/usr/sub/base/causa", pds::causa::tracciato,
                               {voceEsenzione(901, "COMPENSO SPORTIVO ESENTE INPS", "ESECSP"),
                                voceEsenzione(902, "COMPENSO SPORTIVO ESENTE IRPEF", "ESENSP")});
    for (const int azienda : {AZIENDA, ASSOCIAZIONE_SPORTIVA}) {
        esito |= scriviCartellaCollaboratori(azienda);
        esito |= aggiungiSchedeLavoro(azienda);
    }
    esito |= completaAnagraficaUnica(AZIENDA, "00159", "711210");
    esito |= completaAnagraficaUnica(ASSOCIAZIONE_SPORTIVA, "00157", "931200");
    return esito;
}

}  // namespace kal::strumenti
