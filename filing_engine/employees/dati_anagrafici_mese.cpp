#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/calendar/ore_calendario_mese.hpp"
#include "filing_engine/calendar/ore_giornaliere_conor.hpp"
#include "filing_engine/cig/passaggio_diretto.hpp"
#include "filing_engine/employees/altra_posizione_inps.hpp"
#include "filing_engine/employees/mappatura_contratto.hpp"
#include "filing_engine/employees/percentuale_orario_semestre.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/avvisi_lavoratore.hpp"
#include "filing_engine/archives/comune_sede_lavoro.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/indirizzi_email.hpp"
#include "filing_engine/archives/lavoratori_non_denunciati.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/archives/storico_lavoratori.hpp"
#include "filing_engine/archives/tabelle_condivise.hpp"
#include "filing_engine/employees/avviso_apprendista.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/tabass.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_DECIMALE_CALENDARIO = 7;

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace mt = pds::mtele;
namespace ab = pds::abuste;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;

// The table reader's record kind of the insurance table.
constexpr int TABELLA_ASSICURATIVA = 52;

const Dec ORE_SETTIMANALI_MASSIME = Dec::daIntero(48);
const Dec CENTO = Dec::daIntero(100);

bool pieno(const char* r, int offset, int lunghezza) {
    return base::TestCampo(r, offset, lunghezza, base::TIPO_CARATTERI) != 0;
}
// A text field that holds something other than blanks and zeros.
bool pieno(const char* r, const pds::Campo& campo) {
    return pieno(pds::posto(r, campo), 0, campo.lunghezza);
}
bool traCodici(const char* codice, std::initializer_list<const char*> codici) {
    for (const char* c : codici)
        if (std::memcmp(codice, c, 2) == 0) return true;
    return false;
}
int periodo(int anno, int mese) {
    return anno * 100 + mese;
}

// The day of a date when it lies in the month, else 0.
int giornoNelMese(int32_t data, int anno, int mese) {
    if (data == 0) return 0;
    const core::DataCivile d = core::dataDaNumero(data);
    return d.anno == anno && d.mese == mese ? d.giorno : 0;
}

// A zero divisor gives zero and a numbered warning that names the worker and the amount left out.
Dec dividiSegnalando(Dec a, Dec b, const char* parametri, const char* recordLavoratore,
                     const char* voce) {
    bool zero = false;
    const Dec q = Dec::dividi(a, b, &zero);
    if (zero) {
        char testo[200];
        std::snprintf(testo, sizeof testo, "Lavoratore %.16s: %s non calcolato (divisore a zero)",
                      pds::posto(recordLavoratore, mt::MT_LAVORATORE), voce);
        fnScriviMessaggioReport(aziendaParametri(parametri), testo);
    }
    return q;
}

// The number of further monthly pays a ratio gives: a zero ratio one pay, otherwise the ratio over
// the contract's divisor, truncated to 3 decimals.
Dec mensilitaDaRapporto(Dec rapporto, const char* contratto, const char* parametri,
                        const char* recordLavoratore) {
    if (rapporto.zero()) return Dec::daIntero(1);
    return dividiSegnalando(rapporto, pds::dec(contratto, pds::tabco::TC_DIVISORE_MENSILITA),
                            parametri, recordLavoratore, "rapporto mensilita' aggiuntive")
        .arrotondato(3, core::ModoArrotondamento::Difetto);
}

// The contract table's record of the payslip's contract and level ('1', 164, 2032). 0 read.
int leggiContratto(const char* busta, char* contratto) {
    isam::ArchivioAperto a("/usr/pag/base/tabco", 'r', 'm');
    if (!a) return 1;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), ' ');
    namespace tc = pds::tabco;
    *pds::posto(r.data(), tc::TC_TIPO) = '1';
    std::memcpy(pds::posto(r.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    *pds::posto(r.data(), tc::TC_LIVELLO) = *pds::posto(busta, bu::BU_LIVELLO);
    if (a.leggiEsatto(r) != 0) return 1;
    std::memcpy(contratto, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_RECORD));
    return 0;
}

}  // namespace

namespace {

// The records the month's worker data are built from, the declaration record they fill and
// what the steps read once for the later ones.
struct DatiLavoratoreMese {
    char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    const char* datiSupplementari;
    const char* busta;
    const char* altriDatiBusta;
    const char* nuovoConguaglio;
    const char* causaliBusta;
    char* r;
    int modo;
    int moduli;
    int azienda;
    int anno;
    int mese;
    int giorniMese;
    bool partTime = false;
    bool conEventi = false;
    bool orarioCalcolato = false;
    std::vector<char> qualifica = std::vector<char>(LUNGHEZZA_QUALIFICA, ' ');
    char tipo[3] = {' ', ' ', '\0'};
    std::vector<char> contratto = std::vector<char>(LUNGHEZZA_RECORD, ' ');
    // The payslip's INPS position record.
    std::vector<char> posizione = std::vector<char>(LUNGHEZZA_POSIZIONE_INPS, ' ');

    bool dal(int a, int m) const { return periodo(anno, mese) >= periodo(a, m); }
    // The adjustment data's value is taken only when the company does not compute the timetable.
    const char* conguaglio() const { return !orarioCalcolato ? nuovoConguaglio : nullptr; }
};

// A worker that a missing table record keeps out of the declaration: the report names the
// payslip and the record.
void avvisoNonDenunciato(const DatiLavoratoreMese& d, const std::string& mancante) {
    sbAvvisoBustaDipendente(d.azienda, d.dipendente, d.busta,
                            fmt::format("non e' stata elaborata: {}; il lavoratore non e' "
                                        "denunciato per questa busta.",
                                        mancante));
    sbRegistraDipendenteNonDenunciato(d.parametri, d.dipendente, d.busta, mancante);
}

// The payslip's integers for the reconciliation key, its INPS position, its qualification and
// contribution type; false when one cannot be read, or an apprentice still computed under the
// old rules stops the worker.
bool fnQualificaPosizioneLavoratore(DatiLavoratoreMese& d) {
    const char* busta = d.busta;
    char* parametri = d.parametri;
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_1,
                   pds::intero(busta, bu::BU_CENTRO_COSTO));
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_2,
                   pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO));
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_3,
                   pds::intero(busta, bu::BU_POSIZIONE_INPS));
    if (fnLeggiPosizioneINPS_BustaInLavoro(d.azienda, busta, d.posizione.data()) <= 0) {
        avvisoNonDenunciato(d, fmt::format("l'azienda {:04d} non ha la posizione INPS n. {} "
                                           "indicata nella busta",
                                           d.azienda, pds::intero(busta, bu::BU_POSIZIONE_INPS)));
        return false;
    }
    pds::setIntero(d.r, mt::MT_QUALIFICA, pds::intero(busta, bu::BU_QUALIFICA));
    if (fnLeggiQualificaPeriodo(busta, d.nuovoConguaglio, d.qualifica.data()) <= 0) {
        avvisoNonDenunciato(d, fmt::format("la qualifica n. {} della busta manca nella tabella "
                                           "delle qualifiche",
                                           pds::intero(busta, bu::BU_QUALIFICA)));
        return false;
    }
    if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, 2, d.tipo, d.azienda, 0, 0) < 1) {
        avvisoNonDenunciato(d, fmt::format("il tipo contribuzione della qualifica n. {} non si "
                                           "legge",
                                           pds::intero(busta, bu::BU_QUALIFICA)));
        return false;
    }
    return !(d.modo == MODO_DATI_LAVORATORE_BUSTA &&
             fnAvvisoApprendistaVecchieRegole(d.recordAzienda, d.dipendente, busta,
                                              d.qualifica.data(), d.tipo) != 0);
}

// The category from 2015: an entertainment or sports worker is marked, or listed and left out
// (false) when the run does not declare them.
bool fnCategoriaLavoratore(DatiLavoratoreMese& d) {
    const char* dipendente = d.dipendente;
    char* r = d.r;
    char categoria[2];
    std::memcpy(categoria, pds::posto(dipendente, dp::DIP_CATEGORIA), 2);
    if (d.anno < 2015) return true;
    *pds::posto(r, mt::MT_209) = *pds::posto(dipendente, dp::DIP_MASSIMALE_L335);
    sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                         pds::posto(d.altriDatiBusta, pds::abuste::AB_CATEGORIA), categoria);
    if (!fnIsCategoriaSpettacoloSport(dipendente, categoria)) return true;
    if ((d.moduli & MODULO_SPETTACOLO_SPORT) == 0) {
        const DatiLavoratoreLista dati{pds::intero(dipendente, dp::DIP_NUMERO),
                                       pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
                                       pds::posto(dipendente, dp::DIP_COGNOME),
                                       pds::posto(dipendente, dp::DIP_NOME)};
        fnScriviLavTmp(&dati, 'C');
        return false;
    }
    *pds::posto(r, mt::MT_SPORTIVO_SPETTACOLO) = 'D';
    return true;
}

// The worker type, the relationship codes (part time, fixed term) and the contribution type.
void sbTipoLavoratoreRapporto(DatiLavoratoreMese& d) {
    const char* dipendente = d.dipendente;
    const char* busta = d.busta;
    char* r = d.r;
    *pds::posto(r, mt::MT_TIPO_LAVORATORE) =
        fnCodiceTipoQualifica(d.nuovoConguaglio, d.datiSupplementari, d.qualifica.data());
    if (d.anno == 2022 && d.mese == 7 &&
        traCodici(pds::posto(dipendente, dp::DIP_CATEGORIA), {"G2", "G3", "G4", "G5", "G6", "G7"}))
        *pds::posto(r, mt::MT_TIPO_LAVORATORE) = 'P';
    const char tipoLavoratore = *pds::posto(r, mt::MT_TIPO_LAVORATORE);
    if (tipoLavoratore != 'A' && tipoLavoratore != 'Z') {
        *pds::posto(r, mt::MT_PART_TIME) =
            fnCodificaTipoRapportoPT_FT(busta, dipendente, d.azienda);
        if (tipoLavoratore != 'I')
            *pds::posto(r, mt::MT_TEMPO_DETERMINATO) =
                fnCodificaTipoRapportoInd_Det(d.azienda, annoParametri(d.parametri), dipendente,
                                              d.datiSupplementari, busta, d.nuovoConguaglio);
    }
    sbRegoleTipoContribuzione(busta, &*pds::posto(r, mt::MT_TIPO_LAVORATORE), d.tipo);
    std::memcpy(pds::posto(r, mt::MT_TIPO_CONTRIBUZIONE), d.tipo, 2);
    if (d.nuovoConguaglio != nullptr)
        std::memcpy(pds::posto(r, mt::MT_374), pds::posto(d.nuovoConguaglio, ab::AB_NC_CODICE_374),
                    ab::AB_NC_CODICE_374.lunghezza);
}

// The place of work, the codes copied from the employee and the supplementary data, and the
// e-mail address.
bool sbCodiciAnagraficiLavoratore(const DatiLavoratoreMese& d) {
    const char* dipendente = d.dipendente;
    const char* datiSupplementari = d.datiSupplementari;
    char* r = d.r;
    // Place of work: the employee's municipality code, else the municipality his position or his
    // company's registry names.
    if (pieno(dipendente, dp::DIP_CODICE_COMUNE))
        std::memcpy(pds::posto(r, mt::MT_COMUNE), pds::posto(dipendente, dp::DIP_CODICE_COMUNE), 4);
    else if (fnCodiceComuneSedeLavoro(d.azienda, d.posizione.data(), pds::posto(r, mt::MT_COMUNE)) !=
             0)
        return false;
    std::memcpy(pds::posto(r, mt::MT_288), pds::posto(dipendente, dp::DIP_1808), 3);
    struct CodicePredefinito {
        const pds::Campo& campo;
        const pds::Campo& predefinito;
        const pds::Campo& supplementare;
    };
    for (const CodicePredefinito& c :
         {CodicePredefinito{mt::MT_365, ab::AB_CODICE_365, pds::dipa::DA_CODICE_365},
          CodicePredefinito{mt::MT_483, ab::AB_CODICE_483, pds::dipa::DA_CODICE_483}}) {
        const char* predefinito = pds::posto(d.altriDatiBusta, c.predefinito);
        char* campo = pds::posto(r, c.campo);
        const bool altro = pieno(campo, 0, 2) && std::memcmp(campo, predefinito, 2) != 0;
        const bool supplementareDiverso =
            std::memcmp(pds::posto(datiSupplementari, c.supplementare), predefinito, 2) != 0;
        if (!(altro && supplementareDiverso)) std::memcpy(campo, predefinito, 2);
    }
    std::string email;
    fnPrimoIndirizzoEmailValido(pds::testo(datiSupplementari, pds::dipa::DA_EMAIL), email);
    if (!email.empty())
        std::memcpy(pds::posto(r, mt::MT_EMAIL), email.data(),
                    std::min<std::size_t>(email.size(), mt::MT_EMAIL.lunghezza));
    std::memcpy(pds::posto(r, mt::MT_TELEFONO_ABITAZIONE),
                pds::posto(dipendente, dp::DIP_TELEFONO_ABITAZIONE), 12);
    std::memcpy(pds::posto(r, mt::MT_TELEFONO_CELLULARE),
                pds::posto(dipendente, dp::DIP_TELEFONO_CELLULARE),
                dp::DIP_TELEFONO_CELLULARE.lunghezza);
    return true;
}

// The contract's weekly hours, unless the adjustment data give them or the worker type or
// contribution type has none.
void sbOreContrattoLavoratore(const DatiLavoratoreMese& d) {
    const char* nc = d.conguaglio();
    char* r = d.r;
    Dec oreContratto = nc ? pds::dec(nc, ab::AB_NC_ORE_CONTRATTO) : Dec();
    if (oreContratto.zero() &&
        std::strchr("6AEFGHLMNS", *pds::posto(r, mt::MT_TIPO_LAVORATORE)) == nullptr &&
        !traCodici(pds::posto(r, mt::MT_TIPO_CONTRIBUZIONE), {"G1", "H1", "G0", "H0"})) {
        oreContratto = pds::dec(d.contratto.data(), pds::tabco::TC_ORE_SETTIMANALI);
        if (oreContratto > ORE_SETTIMANALI_MASSIME) oreContratto = ORE_SETTIMANALI_MASSIME;
    }
    pds::setDec(r, mt::MT_ORE_CONTRATTO, oreContratto);
}

// The part-time percentage and the second one (the calendar's share of the month for the
// companies that compute the timetable).
void sbPercentualePartTimeLavoratore(const DatiLavoratoreMese& d) {
    const char* nc = d.conguaglio();
    const char* busta = d.busta;
    const char* dipendente = d.dipendente;
    char* r = d.r;
    Dec percentuale = nc ? pds::dec(nc, ab::AB_NC_PERCENTUALE_PART_TIME) : Dec();
    // Full time has no percentage; otherwise the payslip's, else the hours' share of full time.
    if (percentuale.zero() && *pds::posto(busta, bu::BU_PART_TIME) != 'F') {
        if (*pds::posto(busta, bu::BU_PART_TIME) == 'P')
            percentuale = pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME);
        if (percentuale.zero()) {
            Dec ore = pds::dec(busta, bu::BU_ORE);
            if (ore.zero()) ore = pds::dec(dipendente, dp::DIP_ORE_MENSILI_PROPRIE);
            percentuale =
                dividiSegnalando(ore * CENTO, pds::dec(dipendente, dp::DIP_ORE_TEMPO_PIENO),
                                 d.parametri, r, "percentuale part-time")
                    .arrotondato(2);
        }
    }
    pds::setDec(r, mt::MTDPERCPT, percentuale);
    if (nc) pds::setDec(r, mt::MT_367, pds::dec(nc, ab::AB_NC_SECONDA_PERCENTUALE));
    if (d.orarioCalcolato) {
        char percentualeCalendario[LUNGHEZZA_DECIMALE_CALENDARIO];
        if (fnCalcolaOreCalendarioMese(d.parametri, d.recordAzienda, dipendente, busta, nullptr,
                                       percentualeCalendario, 0) == 1)
            pds::setDec(r, mt::MT_367,
                        Dec::carica(percentualeCalendario, LUNGHEZZA_DECIMALE_CALENDARIO));
    }
}

// The monthly pays: the adjustment data's, else 12 and the additional pays of company and
// employee (their ratio of the contract's, or the part-time worker's own).
void sbMensilitaLavoratore(const DatiLavoratoreMese& d) {
    const char* nc = d.conguaglio();
    const char* recordAzienda = d.recordAzienda;
    const char* dipendente = d.dipendente;
    const char* contratto = d.contratto.data();
    char* r = d.r;
    Dec mensilita = nc ? pds::dec(nc, ab::AB_NC_MENSILITA) : Dec();
    if (mensilita.zero()) {
        mensilita = Dec::daIntero(12);
        if (*pds::posto(recordAzienda, pds::ditte::DT_TREDICESIMA) == 'S' &&
            *pds::posto(dipendente, dp::DIP_TREDICESIMA) == 'S')
            mensilita += mensilitaDaRapporto(
                d.partTime ? pds::dec(dipendente, dp::DIP_RAPPORTO_TREDICESIMA)
                           : pds::dec(contratto, pds::tabco::TC_MESI_TREDICESIMA),
                contratto, d.parametri, r);
        if (*pds::posto(recordAzienda, pds::ditte::DT_QUATTORDICESIMA) == 'S' &&
            *pds::posto(dipendente, dp::DIP_QUATTORDICESIMA) == 'S')
            mensilita += mensilitaDaRapporto(
                d.partTime ? pds::dec(dipendente, dp::DIP_RAPPORTO_QUATTORDICESIMA)
                           : pds::dec(contratto, pds::tabco::TC_MESI_QUATTORDICESIMA),
                contratto, d.parametri, r);
        if (*pds::posto(recordAzienda, pds::ditte::DT_QUINDICESIMA) == 'S' &&
            *pds::posto(dipendente, dp::DIP_QUINDICESIMA) == 'S')
            mensilita += Dec::daIntero(1);
        if (*pds::posto(recordAzienda, pds::ditte::DT_SEDICESIMA) == 'S' &&
            *pds::posto(dipendente, dp::DIP_SEDICESIMA) == 'S')
            mensilita += Dec::daIntero(1);
    }
    pds::setDec(r, mt::MTDNUMMENS, mensilita);
}

// A worker whose contract gives no code INPS takes: the report names him and his payslip, since
// INPS refuses an individual declaration without its contract code and the file run leaves him
// out until the contract, or his declaration of the month, has one.
void avvisoSenzaCodiceContratto(const DatiLavoratoreMese& d, bool cnel) {
    namespace tc = pds::tabco;
    const char* contratto = d.contratto.data();
    std::string_view descrizione = pds::testo(contratto, tc::TC_DESCRIZIONE);
    descrizione =
        descrizione.substr(0, descrizione.find_last_not_of(std::string_view(" \0", 2)) + 1);
    sbAvvisoBustaDipendente(
        d.azienda, d.dipendente, d.busta,
        fmt::format("ha il contratto {:.2} livello {:.1}{} che non ha {}: la denuncia del "
                    "lavoratore e' senza CodiceContratto e non sara' esportata nel file "
                    "UniEmens finche' il codice non e' indicato nel contratto o nella denuncia.",
                    pds::testo(contratto, tc::TC_CONTRATTO), pds::testo(contratto, tc::TC_LIVELLO),
                    descrizione.empty() ? std::string() : fmt::format(" ({})", descrizione),
                    cnel ? "il codice CNEL dei contratti nazionali" : "il codice contratto INPS"));
}

// The contract code: the contract table's, mapped, and from December 2021 its UniEmens code
// (the contract's own, else the one the contract codes' table gives, "CDIV" for a code the table
// holds without one, with the successor the CNEL archive names). From December 2021 INPS takes
// only a national-contracts code: a payroll code that neither the contract nor the table turns
// into one is no code at all, so the field stays blank and the worker is named in the report.
void sbCodiceContrattoLavoratore(const DatiLavoratoreMese& d) {
    namespace tc = pds::tabco;
    const char* contratto = d.contratto.data();
    char* r = d.r;
    char* codice = pds::posto(r, mt::MT_CONTRATTO);
    std::memset(codice, ' ', mt::MT_CONTRATTO.lunghezza);
    std::memcpy(codice, pds::posto(contratto, tc::TC_CODICE_CONTRATTO),
                tc::TC_CODICE_CONTRATTO.lunghezza);
    const bool codicePaghe = pieno(r, mt::MT_CONTRATTO);
    if (codicePaghe) fnMappaCodiceContratto(d.parametri, contratto, codice);
    if (!d.dal(2021, 12)) {
        if (!codicePaghe) {
            avvisoSenzaCodiceContratto(d, false);
            return;
        }
        std::memcpy(pds::posto(r, mt::MT_TIPO_CODICE_CONTRATTO), "01", 2);
        return;
    }
    if (pieno(contratto, tc::TC_CODICE_UNIEMENS)) {
        std::memcpy(codice, pds::posto(contratto, tc::TC_CODICE_UNIEMENS),
                    tc::TC_CODICE_UNIEMENS.lunghezza);
    } else if (codicePaghe && fnLeggiCodiceContrattoUniemens(codice, "CDIV") == 1) {
        fnAggiornaCodiceCnel(d.parametri, codice);
    } else {
        std::memset(codice, ' ', mt::MT_CONTRATTO.lunghezza);
        std::memset(pds::posto(r, mt::MT_TIPO_CODICE_CONTRATTO), ' ',
                    mt::MT_TIPO_CODICE_CONTRATTO.lunghezza);
        avvisoSenzaCodiceContratto(d, true);
        return;
    }
    std::memcpy(pds::posto(r, mt::MT_TIPO_CODICE_CONTRATTO), "02", 2);
}

// The working-time code (the adjustment data's, else from the employee's timetable class) and
// the weekly hours.
void sbCodiceOrarioLavoratore(const DatiLavoratoreMese& d) {
    const char* nc = d.conguaglio();
    const char* dipendente = d.dipendente;
    char* r = d.r;
    char codice = nc ? *pds::posto(nc, pds::abuste::AB_NC_CODICE_ORARIO) : ' ';
    if (codice == ' ' || codice == '\0') {
        const char classe = d.partTime ? *pds::posto(dipendente, dp::DIP_TIPO_PART_TIME)
                                       : *pds::posto(dipendente, dp::DIP_CLASSE_ORARIO);
        codice = ' ';
        if (d.partTime) {
            if (classe == 'I') codice = 'M';
            if (classe == 'R') codice = 'H';
        } else {
            if (classe == '1') codice = 'H';
            if (classe == '2') codice = 'G';
            if (classe == '3') codice = 'M';
        }
    }
    *pds::posto(r, mt::MT_CODICE_ORARIO) = codice;
    Dec ore = nc ? pds::dec(nc, ab::AB_NC_ORE_SETTIMANALI) : Dec();
    if (ore.zero()) ore = pds::dec(dipendente, dp::DIP_ORE_TEMPO_PIENO);
    pds::setDec(r, mt::MT_ORE_SETTIMANALI, ore * CENTO);
}

// A direct transfer from another company: the hiring code "2T" and the position the worker
// came from.
void sbPassaggioDirettoLavoratore(const DatiLavoratoreMese& d) {
    const char* dipendente = d.dipendente;
    char* r = d.r;
    std::vector<char> passaggio(LUNGHEZZA_RECORD_PASSAGGIO, ' ');
    if (fnEsistePassaggioDiretto(d.azienda, pds::intero(dipendente, dp::DIP_ANNO),
                                 pds::intero(dipendente, dp::DIP_NUMERO), passaggio.data()) != 1)
        return;
    std::memcpy(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), "2T", 2);
    const int altraAzienda = pds::intero(passaggio.data(), pds::dipprec::DPR_ALTRA_AZIENDA);
    char percorsoAltro[64];
    std::snprintf(percorsoAltro, sizeof percorsoAltro, "/usr/pag/%04d/dip", altraAzienda);
    std::vector<char> altro(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, ' ');
    std::vector<char> posizioneAltra(LUNGHEZZA_POSIZIONE_INPS, ' ');
    if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
            percorsoAltro, altro.data(), pds::intero(dipendente, dp::DIP_ANNO),
            pds::intero(passaggio.data(), pds::dipprec::DPR_ALTRO_DIPENDENTE),
            labor::files::MODO_LEGGI, 0) == 0 &&
        fnLeggiPosizioneINPS_Dipendente(altraAzienda, altro.data(), posizioneAltra.data()) > 0)
        std::memcpy(pds::posto(r, mt::MT_POSIZIONE_PRECEDENTE),
                    pds::posto(posizioneAltra.data(), pds::inps::IN_CODICE),
                    mt::MT_POSIZIONE_PRECEDENTE.lunghezza);
}

// Hiring in the month: its day and code (a direct transfer, an R detail); a record with event
// data whose day comes earlier keeps neither.
void sbAssunzioneMeseLavoratore(const DatiLavoratoreMese& d) {
    const char* busta = d.busta;
    char* r = d.r;
    const int giornoAssunzione =
        giornoNelMese(pds::intero(busta, bu::BU_DATA_ASSUNZIONE), d.anno, d.mese);
    if (giornoAssunzione == 0) return;
    const int attuale = pds::intero(r, mt::MT_GIORNO_ASSUNZIONE);
    if (attuale == 0 || attuale > giornoAssunzione)
        pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, giornoAssunzione);
    std::memcpy(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), "1 ", 2);
    sbPassaggioDirettoLavoratore(d);
    if (fnIsDettaglioTipoRNelMese(d.parametri, d.dipendente, busta, d.nuovoConguaglio) == 1)
        std::memcpy(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), "1R", 2);
    const int giornoRecord = pds::intero(r, mt::MT_GIORNO_ASSUNZIONE);
    if (d.conEventi && giornoRecord != 0 && giornoRecord < giornoAssunzione) {
        pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, 0);
        std::memset(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), ' ', 2);
    }
}

// A month also declared under another position of the worker: from the start of his period
// here, with the position he came from.
void sbAltraPosizioneLavoratore(const DatiLavoratoreMese& d) {
    char* r = d.r;
    if (pieno(r, mt::MT_CODICE_ASSUNZIONE)) return;
    char altra[10];
    static_assert(sizeof altra == mt::MT_POSIZIONE_PRECEDENTE.lunghezza);
    if (fnAltraPosizioneINPS(d.azienda, r, altra) != 1) return;
    const int32_t dal1969 = pds::data(d.dipendente, dp::DIP_DATA_1969);
    pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE,
                   dal1969 > 0 ? core::dataDaNumero(dal1969).giorno : 0);
    pds::setTesto(r, mt::MT_CODICE_ASSUNZIONE, "2");
    std::memcpy(pds::posto(r, mt::MT_POSIZIONE_PRECEDENTE), altra, sizeof altra);
}

// Events of the previous month (one running to its last day starts this one) and of the
// payslip (the day after its end starts the relationship again).
void sbEventiInizioLavoratore(const DatiLavoratoreMese& d) {
    const char* busta = d.busta;
    char* r = d.r;
    const int anno = d.anno, mese = d.mese;
    char lettera;
    int32_t prima = 0, seconda = 0;
    int mesePrecedente = 0, annoPrecedente = 0;
    sbMeseAnnoPrecedente(mese, anno, &mesePrecedente, &annoPrecedente);
    if (fnLeggiEventoBustaMesePrecedente(busta, &lettera, &prima, &seconda) == 1 &&
        std::strchr("ESBCA", lettera) != nullptr &&
        seconda == core::numeroGiorno(annoPrecedente, mesePrecedente,
                                      fnGiorniMese(mesePrecedente, annoPrecedente))) {
        pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, 1);
        fnCodiceEventoRapporto(lettera, pds::posto(r, mt::MT_CODICE_ASSUNZIONE));
    }
    char codiceEvento[2] = {' ', ' '};
    fnCodiceEventoRapporto(*pds::posto(busta, bu::BU_LETTERA_EVENTO), codiceEvento);
    const int giornoEvento = giornoNelMese(pds::intero(busta, bu::BU_DATA_EVENTO_2), anno, mese);
    if (pieno(codiceEvento, 0, 2) && giornoEvento != 0) {
        if (giornoEvento < d.giorniMese) {
            pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, giornoEvento + 1);
            std::memcpy(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), codiceEvento, 2);
        } else {
            pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, 0);
            std::memset(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), ' ', 2);
        }
    }
}

// Hiring after termination with codes '1' and no event data: both are dropped.
void sbCoerenzaAssunzioneCessazione(const DatiLavoratoreMese& d) {
    char* r = d.r;
    const int assunto = pds::intero(r, mt::MT_GIORNO_ASSUNZIONE);
    const int cessato = pds::intero(r, mt::MT_GIORNO_CESSAZIONE);
    if (assunto != 0 && cessato != 0 && *pds::posto(r, mt::MT_CODICE_ASSUNZIONE) == '1' &&
        *pds::posto(r, mt::MT_CODICE_CESSAZIONE) == '1' && assunto > cessato && !d.conEventi) {
        pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, 0);
        std::memset(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), ' ', 2);
        pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, 0);
        std::memset(pds::posto(r, mt::MT_CODICE_CESSAZIONE), ' ', 2);
    }
}

// Termination in the month: the payslip's, a transfer's (the period's last day), and the day of
// an event of the payslip.
void sbCessazioneMeseLavoratore(const DatiLavoratoreMese& d) {
    const char* busta = d.busta;
    char* r = d.r;
    const int32_t cessazione = pds::intero(busta, bu::BU_DATA_CESSAZIONE);
    const int giornoCessazione = giornoNelMese(cessazione, d.anno, d.mese);
    const int32_t assunzione = pds::intero(busta, bu::BU_DATA_ASSUNZIONE);
    if (giornoCessazione != 0 && cessazione >= assunzione) {
        pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, giornoCessazione);
        std::memcpy(pds::posto(r, mt::MT_CODICE_CESSAZIONE),
                    pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE), 2);
    } else if (giornoCessazione != 0) {
        // A termination before the hiring of the same payslip is an impossible date: the
        // termination is not declared, and the report says so.
        const auto testoData = [](int32_t numero) {
            const core::DataCivile c = core::dataDaNumero(numero);
            return fmt::format("{:02d}/{:02d}/{:04d}", c.giorno, c.mese, c.anno);
        };
        sbAvvisoBustaDipendente(
            d.azienda, d.dipendente, busta,
            fmt::format("ha la data di cessazione {} che precede la data di assunzione {}: la "
                        "cessazione non e' denunciata.",
                        testoData(cessazione), testoData(assunzione)));
    }
    const char trasferimento = *pds::posto(d.dipendente, dp::DIP_TRASFERIMENTO);
    if (trasferimento == '1' || trasferimento == '9') {
        const int32_t fine = pds::intero(busta, bu::BU_PERIODO_FINE);
        pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE,
                       fine != 0 ? core::dataDaNumero(fine).giorno : 0);
        std::memcpy(pds::posto(r, mt::MT_CODICE_CESSAZIONE), "2T", 2);
    }
    if (cessazione == 0 && !d.conEventi && *pds::posto(r, mt::MT_CODICE_CESSAZIONE) == '1') {
        pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, 0);
        std::memset(pds::posto(r, mt::MT_CODICE_CESSAZIONE), ' ', 2);
    }
    char codiceEvento[2] = {' ', ' '};
    fnCodiceEventoRapporto(*pds::posto(busta, bu::BU_LETTERA_EVENTO), codiceEvento);
    const int giornoEvento = giornoNelMese(pds::intero(busta, bu::BU_DATA_EVENTO), d.anno, d.mese);
    if (pieno(codiceEvento, 0, 2) && giornoEvento != 0) {
        pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, giornoEvento);
        std::memcpy(pds::posto(r, mt::MT_CODICE_CESSAZIONE), codiceEvento, 2);
    }
}

// The insurance data of the payslip's insurance code; false when its table cannot be read.
bool fnDatiAssicurativiLavoratore(const DatiLavoratoreMese& d) {
    const char* busta = d.busta;
    char* r = d.r;
    const int codiceAssicurativo = pds::intero(busta, bu::BU_CODICE_ASSICURATIVO);
    if (fnIsOpzioneDatiSupplementariLuglioGiugno(d.parametri, d.datiSupplementari, d.mese,
                                                 d.anno) != 0 ||
        codiceAssicurativo == 0 ||
        (pds::dec(busta, bu::BU_IMPORTO_CIG).zero() &&
         pds::dec(busta, bu::BU_IMPORTO_CIG_2).zero()))
        return true;
    std::vector<char> assicurativa(static_cast<std::size_t>(pds::tabass::tracciato.lunghezza), ' ');
    if (labor::svc4::LeggiArchivioLire_Euro(codiceAssicurativo, 0, TABELLA_ASSICURATIVA,
                                            "/usr/pag/base/tabass", assicurativa.data(), 1) <= 0) {
        avvisoNonDenunciato(d, fmt::format("il codice assicurativo n. {} della busta manca nella "
                                           "tabella assicurativa",
                                           codiceAssicurativo));
        return false;
    }
    std::memcpy(pds::posto(r, mt::MT_TABELLA_ANF),
                pds::posto(assicurativa.data(), pds::tabass::TA_CODICE_DENUNCIA), 3);
    std::memcpy(pds::posto(r, mt::MT_NUMERO_FAMILIARI), pds::posto(busta, bu::BU_NUMERO_FAMILIARI),
                2);
    std::memcpy(pds::posto(r, mt::MT_FASCIA_ANF), pds::posto(busta, bu::BU_FASCIA_ANF), 2);
    return true;
}

// February: the card's amounts of the year before, from the employee's numeric sheet; false
// when it cannot be read.
bool fnImportoCartaFebbraioLavoratore(const DatiLavoratoreMese& d) {
    namespace lf = labor::files;
    char* r = d.r;
    if (d.modo != MODO_DATI_LAVORATORE_BUSTA || d.mese != 2) return true;
    std::vector<char> scheda(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (lf::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(d.dipendente, dp::DIP_ANNO),
            pds::intero(d.dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0) {
        avvisoNonDenunciato(d, "la scheda numerica del dipendente non si legge");
        return false;
    }
    const char* s = scheda.data();
    Dec importo = pds::dec(r, mt::MT_IMPORTO_CARTA_FEBBRAIO) +
                  pds::dec(s, dp::DIP_SCHEDA_ACCANTONATO) +
                  pds::dec(s, dp::DIP_SCHEDA_ACCANTONATO_2) -
                  pds::dec(s, dp::DIP_SCHEDA_ANTICIPI_2) - pds::dec(s, dp::DIP_SCHEDA_1540);
    if (importo.segno() < 0) importo = Dec();
    pds::setDec(r, mt::MT_IMPORTO_CARTA_FEBBRAIO, importo);
    return true;
}

// The daily hours of the payslip's leave item of class "CONOR"; the adjustment data's hours
// replace them in the declaration when they are given ('N' the item, 'C' the adjustment data).
void sbOreConorLavoratore(const DatiLavoratoreMese& d) {
    char* r = d.r;
    fnOreGiornaliereConor(d.parametri, d.recordAzienda, d.dipendente, d.busta, d.causaliBusta,
                          d.mese, d.anno, pds::posto(r, mt::MT_ORE_CONOR));
    if (pds::dec(r, mt::MT_ORE_CONOR).zero()) return;
    *pds::posto(r, mt::MT_211) = 'N';
    if (d.nuovoConguaglio != nullptr &&
        !pds::dec(d.nuovoConguaglio, ab::AB_NC_IMPORTO_CONOR).zero()) {
        *pds::posto(r, mt::MT_211) = 'C';
        pds::setDec(r, mt::MT_IMPORTO_CONOR, pds::dec(d.nuovoConguaglio, ab::AB_NC_IMPORTO_CONOR));
    }
}

}  // namespace

int fnCompilaDatiLavoratoreMese(char* parametri, const char* recordAzienda, const char* dipendente,
                                const char* datiSupplementari, const char* busta,
                                const char* altriDatiBusta, const char* nuovoConguaglio,
                                const char* causaliBusta, char* r, int modo, int moduli) {
    const int anno = pds::intero(r, mt::MT_ANNO), mese = pds::intero(r, mt::MT_MESE);
    DatiLavoratoreMese d{parametri,
                         recordAzienda,
                         dipendente,
                         datiSupplementari,
                         busta,
                         altriDatiBusta,
                         nuovoConguaglio,
                         causaliBusta,
                         r,
                         modo,
                         moduli,
                         aziendaParametri(parametri),
                         anno,
                         mese,
                         fnGiorniMese(mese, anno)};
    // Part-time payslip; event data in the worker's tele_p record of the month.
    d.partTime = fnIsBustaPartTime(dipendente, busta) != 0;
    {
        std::vector<char> teleP(static_cast<std::size_t>(pds::tele_p::tracciato.lunghezza), 0);
        if (fnAccessoRecordTeleP(d.azienda, r, teleP.data(), r[1], ACCESSO_LEGGI) == 0)
            d.conEventi = fnHaDatiGruppiEvento(teleP.data()) != 0;
    }
    if (!fnQualificaPosizioneLavoratore(d)) return 1;
    // The yes/no indicators.
    sbImpostaIndicatoriNonPresenti(r);
    if (!fnCategoriaLavoratore(d)) return 1;
    sbTipoLavoratoreRapporto(d);
    if (!sbCodiciAnagraficiLavoratore(d)) return 1;
    if (leggiContratto(busta, d.contratto.data()) != 0) {
        avvisoNonDenunciato(
            d, fmt::format("il contratto {:.2} livello {:.1} della busta manca "
                           "nella tabella dei contratti",
                           pds::testo(busta, bu::BU_CONTRATTO), pds::testo(busta, bu::BU_LIVELLO)));
        return 1;
    }
    // Working time, part-time percentage and monthly pays.
    d.orarioCalcolato = *pds::posto(recordAzienda, pds::ditte::DT_ORARIO_CALCOLATO) == 'S';
    if (d.dal(2008, 7)) {
        sbOreContrattoLavoratore(d);
        sbPercentualePartTimeLavoratore(d);
        sbMensilitaLavoratore(d);
    }
    // The working-time ratio by which an intermittent worker counts in the company's workforce.
    fnImpostaImportoTipiGH(parametri, recordAzienda, dipendente, r);
    // The value kept for the worker in the company's history of workers, else the
    // supplementary data's.
    if (d.dal(2019, 2) &&
        !fnCodiceStoricoLavoratore(d.azienda, pds::testo(dipendente, dp::DIP_CODICE_LAVORATORE),
                                   pds::posto(r, mt::MT_492)))
        std::memcpy(pds::posto(r, mt::MT_492), pds::posto(datiSupplementari, pds::dipa::DA_CODICE_492),
                    pds::dipa::DA_CODICE_492.lunghezza);
    sbCodiceContrattoLavoratore(d);
    if (d.dal(2011, 10)) sbCodiceOrarioLavoratore(d);
    sbAssunzioneMeseLavoratore(d);
    sbAltraPosizioneLavoratore(d);
    sbEventiInizioLavoratore(d);
    sbCoerenzaAssunzioneCessazione(d);
    sbCessazioneMeseLavoratore(d);
    // Whole month for the employees marked at 232 and 673.
    if (*pds::posto(dipendente, dp::DIP_TIPO_DIPENDENTE) == 'D' &&
        *pds::posto(dipendente, dp::DIP_REGIME_COOPERATIVA) == 'S') {
        if (pds::intero(r, mt::MT_GIORNO_ASSUNZIONE) != 0)
            pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, 1);
        if (pds::intero(r, mt::MT_GIORNO_CESSAZIONE) != 0)
            pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, d.giorniMese);
    }
    sbCoerenzaAssunzioneCessazione(d);
    if (!fnDatiAssicurativiLavoratore(d)) return 1;
    if (!fnImportoCartaFebbraioLavoratore(d)) return 1;
    sbOreConorLavoratore(d);
    return 0;
}

}  // namespace kal::filing
