#include "filing_engine/employees/dati_anagrafici_mese.hpp"
#include "filing_engine/calendar/ore_calendario_mese.hpp"
#include "filing_engine/calendar/ore_giornaliere_conor.hpp"
#include "filing_engine/cig/passaggio_diretto.hpp"
#include "filing_engine/employees/altra_posizione_inps.hpp"
#include "filing_engine/employees/mappatura_contratto.hpp"
#include "filing_engine/employees/percentuale_orario_semestre.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "filing_engine/archives/indicatori_sezioni.hpp"
#include "filing_engine/archives/indirizzi_email.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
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

int fnCompilaDatiLavoratoreMese(char* parametri, const char* recordAzienda, const char* dipendente,
                                const char* datiSupplementari, const char* busta,
                                const char* altriDatiBusta, const char* nuovoConguaglio,
                                const char* causaliBusta, char* r, int modo, int moduli) {
    const int azienda = aziendaParametri(parametri);
    const int anno = pds::intero(r, mt::MT_ANNO), mese = pds::intero(r, mt::MT_MESE);
    const int giorniMese = fnGiorniMese(mese, anno);
    auto dal = [&](int a, int m) { return periodo(anno, mese) >= periodo(a, m); };

    // Part-time payslip; event data in the worker's tele_p record of the month.
    const bool partTime = fnIsBustaPartTime(dipendente, busta) != 0;
    bool conEventi = false;
    {
        std::vector<char> teleP(static_cast<std::size_t>(pds::tele_p::tracciato.lunghezza), 0);
        if (fnAccessoRecordTeleP(azienda, r, teleP.data(), r[1], ACCESSO_LEGGI) == 0)
            conEventi = fnHaDatiGruppiEvento(teleP.data()) != 0;
    }
    // The payslip's integers for the reconciliation key.
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_1,
                   pds::intero(busta, bu::BU_CENTRO_COSTO));
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_2,
                   pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO));
    pds::setIntero(parametri, pds::parametri::PAR_LAVORO_3,
                   pds::intero(busta, bu::BU_POSIZIONE_INPS));
    // The payslip's position.
    char posizione[LUNGHEZZA_POSIZIONE_INPS];
    std::memset(posizione, ' ', sizeof posizione);
    if (fnLeggiPosizioneINPS_BustaInLavoro(azienda, busta, posizione) <= 0) return 1;
    // Qualification and its table record.
    pds::setIntero(r, mt::MT_QUALIFICA, pds::intero(busta, bu::BU_QUALIFICA));
    std::vector<char> qualifica(LUNGHEZZA_QUALIFICA, ' ');
    if (fnLeggiQualificaPeriodo(busta, nuovoConguaglio, qualifica.data()) <= 0) return 1;
    char tipo[3] = {' ', ' ', '\0'};
    if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, 2, tipo, azienda, 0, 0) < 1) return 1;
    // Apprentices still computed under the old rules stop the worker.
    if (modo == MODO_DATI_LAVORATORE_BUSTA &&
        fnAvvisoApprendistaVecchieRegole(recordAzienda, dipendente, busta, qualifica.data(),
                                         tipo) != 0)
        return 1;
    // The yes/no indicators.
    sbImpostaIndicatoriNonPresenti(r);
    // Category; entertainment and sports workers.
    char categoria[2];
    std::memcpy(categoria, pds::posto(dipendente, dp::DIP_CATEGORIA), 2);
    if (anno >= 2015) {
        *pds::posto(r, mt::MT_209) = *pds::posto(dipendente, dp::DIP_MASSIMALE_L335);
        sbCodiceOPredefinito(pds::posto(dipendente, dp::DIP_CATEGORIA),
                             pds::posto(altriDatiBusta, pds::abuste::AB_CATEGORIA), categoria);
        if (fnIsCategoriaSpettacoloSport(dipendente, categoria)) {
            if ((moduli & MODULO_SPETTACOLO_SPORT) == 0) {
                const DatiLavoratoreLista dati{pds::intero(dipendente, dp::DIP_NUMERO),
                                               pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
                                               pds::posto(dipendente, dp::DIP_COGNOME),
                                               pds::posto(dipendente, dp::DIP_NOME)};
                fnScriviLavTmp(&dati, 'C');
                return 1;
            }
            *pds::posto(r, mt::MT_SPORTIVO_SPETTACOLO) = 'D';
        }
    }
    // Worker type.
    *pds::posto(r, mt::MT_TIPO_LAVORATORE) =
        fnCodiceTipoQualifica(nuovoConguaglio, datiSupplementari, qualifica.data());
    if (anno == 2022 && mese == 7 &&
        traCodici(pds::posto(dipendente, dp::DIP_CATEGORIA), {"G2", "G3", "G4", "G5", "G6", "G7"}))
        *pds::posto(r, mt::MT_TIPO_LAVORATORE) = 'P';
    // Relationship codes.
    const char tipoLavoratore = *pds::posto(r, mt::MT_TIPO_LAVORATORE);
    if (tipoLavoratore != 'A' && tipoLavoratore != 'Z') {
        *pds::posto(r, mt::MT_PART_TIME) = fnCodificaTipoRapportoPT_FT(busta, dipendente, azienda);
        if (tipoLavoratore != 'I')
            *pds::posto(r, mt::MT_TEMPO_DETERMINATO) =
                fnCodificaTipoRapportoInd_Det(azienda, annoParametri(parametri), dipendente,
                                              datiSupplementari, busta, nuovoConguaglio);
    }
    // Contribution type.
    sbRegoleTipoContribuzione(busta, &*pds::posto(r, mt::MT_TIPO_LAVORATORE), tipo);
    std::memcpy(pds::posto(r, mt::MT_TIPO_CONTRIBUZIONE), tipo, 2);
    if (nuovoConguaglio != nullptr)
        std::memcpy(pds::posto(r, mt::MT_374), pds::posto(nuovoConguaglio, ab::AB_NC_CODICE_374),
                    ab::AB_NC_CODICE_374.lunghezza);
    // Place of work: the employee's municipality code.
    if (pieno(dipendente, dp::DIP_CODICE_COMUNE))
        std::memcpy(pds::posto(r, mt::MT_COMUNE), pds::posto(dipendente, dp::DIP_CODICE_COMUNE), 4);
    // Codes copied from the employee and the supplementary data; the e-mail address.
    std::memcpy(pds::posto(r, mt::MT_288), pds::posto(dipendente, dp::DIP_1808), 3);
    struct CodicePredefinito {
        const pds::Campo& campo;
        const pds::Campo& predefinito;
        const pds::Campo& supplementare;
    };
    for (const CodicePredefinito& c :
         {CodicePredefinito{mt::MT_365, ab::AB_CODICE_365, pds::dipa::DA_CODICE_365},
          CodicePredefinito{mt::MT_483, ab::AB_CODICE_483, pds::dipa::DA_CODICE_483}}) {
        const char* predefinito = pds::posto(altriDatiBusta, c.predefinito);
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
    // Contract table.
    std::vector<char> contratto(LUNGHEZZA_RECORD, ' ');
    if (leggiContratto(busta, contratto.data()) != 0) return 1;
    // Working time, part-time percentage and monthly pays.
    const bool orarioCalcolato = *pds::posto(recordAzienda, pds::ditte::DT_ORARIO_CALCOLATO) == 'S';
    const char* nc = nuovoConguaglio;
    if (dal(2008, 7)) {
        Dec oreContratto = (!orarioCalcolato && nc) ? pds::dec(nc, ab::AB_NC_ORE_CONTRATTO) : Dec();
        if (oreContratto.zero() &&
            std::strchr("6AEFGHLMNS", *pds::posto(r, mt::MT_TIPO_LAVORATORE)) == nullptr &&
            !traCodici(pds::posto(r, mt::MT_TIPO_CONTRIBUZIONE), {"G1", "H1", "G0", "H0"})) {
            oreContratto = pds::dec(contratto.data(), pds::tabco::TC_ORE_SETTIMANALI);
            if (oreContratto > ORE_SETTIMANALI_MASSIME) oreContratto = ORE_SETTIMANALI_MASSIME;
        }
        pds::setDec(r, mt::MT_ORE_CONTRATTO, oreContratto);

        Dec percentuale =
            (!orarioCalcolato && nc) ? pds::dec(nc, ab::AB_NC_PERCENTUALE_PART_TIME) : Dec();
        // Full time has no percentage; otherwise the payslip's, else the hours' share of full
        // time.
        if (percentuale.zero() && *pds::posto(busta, bu::BU_PART_TIME) != 'F') {
            if (*pds::posto(busta, bu::BU_PART_TIME) == 'P')
                percentuale = pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME);
            if (percentuale.zero()) {
                Dec ore = pds::dec(busta, bu::BU_ORE);
                if (ore.zero()) ore = pds::dec(dipendente, dp::DIP_ORE_MENSILI_PROPRIE);
                percentuale =
                    dividiSegnalando(ore * CENTO, pds::dec(dipendente, dp::DIP_ORE_TEMPO_PIENO),
                                     parametri, r, "percentuale part-time")
                        .arrotondato(2);
            }
        }
        pds::setDec(r, mt::MTDPERCPT, percentuale);

        if (!orarioCalcolato && nc)
            pds::setDec(r, mt::MT_367, pds::dec(nc, ab::AB_NC_SECONDA_PERCENTUALE));
        // Companies that compute the timetable take the month's part-time share from the calendar.
        if (orarioCalcolato) {
            char percentualeCalendario[LUNGHEZZA_DECIMALE_CALENDARIO];
            if (fnCalcolaOreCalendarioMese(parametri, recordAzienda, dipendente, busta, nullptr,
                                           percentualeCalendario, 0) == 1)
                pds::setDec(r, mt::MT_367,
                            Dec::carica(percentualeCalendario, LUNGHEZZA_DECIMALE_CALENDARIO));
        }

        Dec mensilita = (!orarioCalcolato && nc) ? pds::dec(nc, ab::AB_NC_MENSILITA) : Dec();
        if (mensilita.zero()) {
            mensilita = Dec::daIntero(12);
            if (*pds::posto(recordAzienda, pds::ditte::DT_TREDICESIMA) == 'S' &&
                *pds::posto(dipendente, dp::DIP_TREDICESIMA) == 'S')
                mensilita += mensilitaDaRapporto(
                    partTime ? pds::dec(dipendente, dp::DIP_RAPPORTO_TREDICESIMA)
                             : pds::dec(contratto.data(), pds::tabco::TC_MESI_TREDICESIMA),
                    contratto.data(), parametri, r);
            if (*pds::posto(recordAzienda, pds::ditte::DT_QUATTORDICESIMA) == 'S' &&
                *pds::posto(dipendente, dp::DIP_QUATTORDICESIMA) == 'S')
                mensilita += mensilitaDaRapporto(
                    partTime ? pds::dec(dipendente, dp::DIP_RAPPORTO_QUATTORDICESIMA)
                             : pds::dec(contratto.data(), pds::tabco::TC_MESI_QUATTORDICESIMA),
                    contratto.data(), parametri, r);
            if (*pds::posto(recordAzienda, pds::ditte::DT_QUINDICESIMA) == 'S' &&
                *pds::posto(dipendente, dp::DIP_QUINDICESIMA) == 'S')
                mensilita += Dec::daIntero(1);
            if (*pds::posto(recordAzienda, pds::ditte::DT_SEDICESIMA) == 'S' &&
                *pds::posto(dipendente, dp::DIP_SEDICESIMA) == 'S')
                mensilita += Dec::daIntero(1);
        }
        pds::setDec(r, mt::MTDNUMMENS, mensilita);
    }
    // The working-time ratio by which an intermittent worker counts in the company's workforce.
    fnImpostaImportoTipiGH(parametri, recordAzienda, dipendente, r);
    // The value kept for the worker in the history archive, else the supplementary data's.
    if (dal(2019, 2)) {
        char storico[64];
        std::snprintf(storico, sizeof storico, "/usr/com/%04d/stodip.dat", azienda);
        if (!base::Exists(storico))
            std::memcpy(pds::posto(r, mt::MT_492),
                        pds::posto(datiSupplementari, pds::dipa::DA_CODICE_492),
                        pds::dipa::DA_CODICE_492.lunghezza);
    }
    // Contract code.
    std::memset(pds::posto(r, mt::MT_CONTRATTO), ' ', mt::MT_CONTRATTO.lunghezza);
    std::memcpy(pds::posto(r, mt::MT_CONTRATTO),
                pds::posto(contratto.data(), pds::tabco::TC_CODICE_CONTRATTO),
                pds::tabco::TC_CODICE_CONTRATTO.lunghezza);
    if (pieno(r, mt::MT_CONTRATTO)) {
        fnMappaCodiceContratto(parametri, contratto.data(), pds::posto(r, mt::MT_CONTRATTO));
        if (dal(2021, 12)) {
            namespace tc = pds::tabco;
            if (pieno(contratto.data(), tc::TC_CODICE_UNIEMENS)) {
                std::memcpy(pds::posto(r, mt::MT_CONTRATTO),
                            pds::posto(contratto.data(), tc::TC_CODICE_UNIEMENS),
                            tc::TC_CODICE_UNIEMENS.lunghezza);
            } else {
                fnLeggiCodiceContrattoUniemens(pds::posto(r, mt::MT_CONTRATTO), "CDIV");
                fnAggiornaCodiceCnel(parametri, pds::posto(r, mt::MT_CONTRATTO));
            }
            std::memcpy(pds::posto(r, mt::MT_TIPO_CODICE_CONTRATTO), "02", 2);
        } else {
            std::memcpy(pds::posto(r, mt::MT_TIPO_CODICE_CONTRATTO), "01", 2);
        }
    }
    // Working-time code and weekly hours.
    if (dal(2011, 10)) {
        char codice =
            (!orarioCalcolato && nc) ? *pds::posto(nc, pds::abuste::AB_NC_CODICE_ORARIO) : ' ';
        if (codice == ' ' || codice == '\0') {
            const char classe = partTime ? *pds::posto(dipendente, dp::DIP_TIPO_PART_TIME)
                                         : *pds::posto(dipendente, dp::DIP_CLASSE_ORARIO);
            codice = ' ';
            if (partTime) {
                if (classe == 'I') codice = 'M';
                if (classe == 'R') codice = 'H';
            } else {
                if (classe == '1') codice = 'H';
                if (classe == '2') codice = 'G';
                if (classe == '3') codice = 'M';
            }
        }
        *pds::posto(r, mt::MT_CODICE_ORARIO) = codice;
        Dec ore = (!orarioCalcolato && nc) ? pds::dec(nc, ab::AB_NC_ORE_SETTIMANALI) : Dec();
        if (ore.zero()) ore = pds::dec(dipendente, dp::DIP_ORE_TEMPO_PIENO);
        pds::setDec(r, mt::MT_ORE_SETTIMANALI, ore * CENTO);
    }
    // Hiring in the month.
    const int giornoAssunzione =
        giornoNelMese(pds::intero(busta, bu::BU_DATA_ASSUNZIONE), anno, mese);
    if (giornoAssunzione != 0) {
        const int attuale = pds::intero(r, mt::MT_GIORNO_ASSUNZIONE);
        if (attuale == 0 || attuale > giornoAssunzione)
            pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, giornoAssunzione);
        std::memcpy(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), "1 ", 2);
        // A direct transfer from another company: the position the worker came from.
        std::vector<char> passaggio(LUNGHEZZA_RECORD_PASSAGGIO, ' ');
        if (fnEsistePassaggioDiretto(azienda, pds::intero(dipendente, dp::DIP_ANNO),
                                     pds::intero(dipendente, dp::DIP_NUMERO),
                                     passaggio.data()) == 1) {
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
                fnLeggiPosizioneINPS_Dipendente(altraAzienda, altro.data(), posizioneAltra.data()) >
                    0)
                std::memcpy(pds::posto(r, mt::MT_POSIZIONE_PRECEDENTE),
                            pds::posto(posizioneAltra.data(), pds::inps::IN_CODICE),
                            mt::MT_POSIZIONE_PRECEDENTE.lunghezza);
        }
        if (fnIsDettaglioTipoRNelMese(parametri, dipendente, busta, nuovoConguaglio) == 1)
            std::memcpy(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), "1R", 2);
        const int giornoRecord = pds::intero(r, mt::MT_GIORNO_ASSUNZIONE);
        if (conEventi && giornoRecord != 0 && giornoRecord < giornoAssunzione) {
            pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, 0);
            std::memset(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), ' ', 2);
        }
    }
    // A month also declared under another position of the worker: from the start of his
    // period here, with the position he came from.
    if (!pieno(r, mt::MT_CODICE_ASSUNZIONE)) {
        char altra[10];
        static_assert(sizeof altra == mt::MT_POSIZIONE_PRECEDENTE.lunghezza);
        if (fnAltraPosizioneINPS(azienda, r, altra) == 1) {
            const int32_t dal1969 = pds::data(dipendente, dp::DIP_DATA_1969);
            pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE,
                           dal1969 > 0 ? core::dataDaNumero(dal1969).giorno : 0);
            pds::setTesto(r, mt::MT_CODICE_ASSUNZIONE, "2");
            std::memcpy(pds::posto(r, mt::MT_POSIZIONE_PRECEDENTE), altra, sizeof altra);
        }
    }
    // Events of the previous month and of the payslip.
    {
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
        const int giornoEvento =
            giornoNelMese(pds::intero(busta, bu::BU_DATA_EVENTO_2), anno, mese);
        if (pieno(codiceEvento, 0, 2) && giornoEvento != 0) {
            if (giornoEvento < giorniMese) {
                pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, giornoEvento + 1);
                std::memcpy(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), codiceEvento, 2);
            } else {
                pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, 0);
                std::memset(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), ' ', 2);
            }
        }
    }
    // Hiring after termination with codes '1' and no event data: both are dropped.
    auto coerenza = [&] {
        const int assunto = pds::intero(r, mt::MT_GIORNO_ASSUNZIONE);
        const int cessato = pds::intero(r, mt::MT_GIORNO_CESSAZIONE);
        if (assunto != 0 && cessato != 0 && *pds::posto(r, mt::MT_CODICE_ASSUNZIONE) == '1' &&
            *pds::posto(r, mt::MT_CODICE_CESSAZIONE) == '1' && assunto > cessato && !conEventi) {
            pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, 0);
            std::memset(pds::posto(r, mt::MT_CODICE_ASSUNZIONE), ' ', 2);
            pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, 0);
            std::memset(pds::posto(r, mt::MT_CODICE_CESSAZIONE), ' ', 2);
        }
    };
    coerenza();
    // Termination in the month.
    {
        const int32_t cessazione = pds::intero(busta, bu::BU_DATA_CESSAZIONE);
        const int giornoCessazione = giornoNelMese(cessazione, anno, mese);
        if (giornoCessazione != 0 && cessazione >= pds::intero(busta, bu::BU_DATA_ASSUNZIONE)) {
            pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, giornoCessazione);
            std::memcpy(pds::posto(r, mt::MT_CODICE_CESSAZIONE),
                        pds::posto(busta, bu::BU_MOTIVO_CESSAZIONE), 2);
        }
        const char trasferimento = *pds::posto(dipendente, dp::DIP_TRASFERIMENTO);
        if (trasferimento == '1' || trasferimento == '9') {
            const int32_t fine = pds::intero(busta, bu::BU_PERIODO_FINE);
            pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE,
                           fine != 0 ? core::dataDaNumero(fine).giorno : 0);
            std::memcpy(pds::posto(r, mt::MT_CODICE_CESSAZIONE), "2T", 2);
        }
        if (cessazione == 0 && !conEventi && *pds::posto(r, mt::MT_CODICE_CESSAZIONE) == '1') {
            pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, 0);
            std::memset(pds::posto(r, mt::MT_CODICE_CESSAZIONE), ' ', 2);
        }
        char codiceEvento[2] = {' ', ' '};
        fnCodiceEventoRapporto(*pds::posto(busta, bu::BU_LETTERA_EVENTO), codiceEvento);
        const int giornoEvento = giornoNelMese(pds::intero(busta, bu::BU_DATA_EVENTO), anno, mese);
        if (pieno(codiceEvento, 0, 2) && giornoEvento != 0) {
            pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, giornoEvento);
            std::memcpy(pds::posto(r, mt::MT_CODICE_CESSAZIONE), codiceEvento, 2);
        }
    }
    // Whole month for the employees marked at 232 and 673.
    if (*pds::posto(dipendente, dp::DIP_TIPO_DIPENDENTE) == 'D' &&
        *pds::posto(dipendente, dp::DIP_REGIME_COOPERATIVA) == 'S') {
        if (pds::intero(r, mt::MT_GIORNO_ASSUNZIONE) != 0)
            pds::setIntero(r, mt::MT_GIORNO_ASSUNZIONE, 1);
        if (pds::intero(r, mt::MT_GIORNO_CESSAZIONE) != 0)
            pds::setIntero(r, mt::MT_GIORNO_CESSAZIONE, giorniMese);
    }
    coerenza();
    // Insurance data.
    const int codiceAssicurativo = pds::intero(busta, bu::BU_CODICE_ASSICURATIVO);
    if (fnIsOpzioneDatiSupplementariLuglioGiugno(parametri, datiSupplementari, mese, anno) == 0 &&
        codiceAssicurativo != 0 &&
        (!pds::dec(busta, bu::BU_IMPORTO_CIG).zero() ||
         !pds::dec(busta, bu::BU_IMPORTO_CIG_2).zero())) {
        std::vector<char> assicurativa(static_cast<std::size_t>(pds::tabass::tracciato.lunghezza),
                                       ' ');
        if (labor::svc4::LeggiArchivioLire_Euro(codiceAssicurativo, 0, TABELLA_ASSICURATIVA,
                                                "/usr/pag/base/tabass", assicurativa.data(),
                                                1) <= 0)
            return 1;
        std::memcpy(pds::posto(r, mt::MT_TABELLA_ANF),
                    pds::posto(assicurativa.data(), pds::tabass::TA_CODICE_DENUNCIA), 3);
        std::memcpy(pds::posto(r, mt::MT_NUMERO_FAMILIARI),
                    pds::posto(busta, bu::BU_NUMERO_FAMILIARI), 2);
        std::memcpy(pds::posto(r, mt::MT_FASCIA_ANF), pds::posto(busta, bu::BU_FASCIA_ANF), 2);
    }
    // February: the card's amounts of the year before.
    if (modo == MODO_DATI_LAVORATORE_BUSTA && mese == 2) {
        namespace lf = labor::files;
        std::vector<char> scheda(lf::LUNGHEZZA_RECORD_DIPENDENTE, 0);
        if (lf::fnLAVAccessoNumericaDipendentiW32(
                scheda.data(), pds::intero(dipendente, dp::DIP_ANNO),
                pds::intero(dipendente, dp::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
            return 1;
        const char* s = scheda.data();
        Dec importo = pds::dec(r, mt::MT_IMPORTO_CARTA_FEBBRAIO) +
                      pds::dec(s, dp::DIP_SCHEDA_ACCANTONATO) +
                      pds::dec(s, dp::DIP_SCHEDA_ACCANTONATO_2) -
                      pds::dec(s, dp::DIP_SCHEDA_ANTICIPI_2) - pds::dec(s, dp::DIP_SCHEDA_1540);
        if (importo.segno() < 0) importo = Dec();
        pds::setDec(r, mt::MT_IMPORTO_CARTA_FEBBRAIO, importo);
    }
    // The daily hours of the payslip's leave item of class "CONOR"; the adjustment data's hours
    // replace them in the declaration when they are given.
    fnOreGiornaliereConor(parametri, recordAzienda, dipendente, busta, causaliBusta, mese, anno,
                          pds::posto(r, mt::MT_ORE_CONOR));
    // Where the hours come from ('N' the item, 'C' the adjustment data) and the adjustment hours.
    if (!pds::dec(r, mt::MT_ORE_CONOR).zero()) {
        *pds::posto(r, mt::MT_211) = 'N';
        if (nuovoConguaglio != nullptr &&
            !pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_CONOR).zero()) {
            *pds::posto(r, mt::MT_211) = 'C';
            pds::setDec(r, mt::MT_IMPORTO_CONOR,
                        pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_CONOR));
        }
    }
    return 0;
}

}  // namespace kal::filing
