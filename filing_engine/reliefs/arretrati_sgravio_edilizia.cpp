#include "filing_engine/reliefs/arretrati_sgravio_edilizia.hpp"

#include <fmt/format.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/lista_lavoratori.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/employees/denuncia_ultima_busta.hpp"
#include "filing_engine/employees/sgravi.hpp"
#include "filing_engine/exemptions/incentivo_occupazionale.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voci_busta.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/sgravi.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/aliquota_lorda_sgravi.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dp = pds::dip;
namespace mt = pds::mtele;
namespace par = pds::parametri;
namespace sg = pds::sgravi;
namespace lf = labor::files;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LD = 7;
constexpr int CODICE_TABELLA_SGRAVI = 65;
constexpr int ULTIMO_MESE_MINIMO = 5;

// The report's list of workers whose relief found no sector-table element in force.
constexpr char LISTA_SENZA_DECORRENZA_SETTORE = 'H';
// The question's box.
constexpr int RIGA_DOMANDA = 4, COLONNA_DOMANDA = 19, STILE_DOMANDA = 76;

bool pieno(std::string_view testo) {
    for (const char c : testo)
        if (c != ' ' && c != '\0') return true;
    return false;
}

bool leggiSgravio(int chiave, std::vector<char>& sgravio) {
    std::fill(sgravio.begin(), sgravio.end(), '\0');
    return labor::svc4::LeggiArchivioLire_Euro(chiave, 0, CODICE_TABELLA_SGRAVI,
                                               "/usr/pag/base/sgravi", sgravio.data(), 1) == 1;
}

// The payslip's contribution base with its "AUTOTR" items.
Dec imponibileArretrato(const char* busta) {
    Dec base = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    std::vector<char> voci(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return base;
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, i);
        if (codice <= 0) break;
        char classe[6];
        if (fnClasseVoce(codice, classe) == 1 && std::string_view(classe, 6) == "AUTOTR")
            base += pds::dec(voci.data(), cb::CB_IMPORTO, i);
    }
    return base;
}

// The relief rate of the sector table for the payslip: the new-adjustment record's sector and
// band when it carries both, else the qualification's; the fixed-term additional contribution
// counts when the employee is subject to it and the payslip holds it. None when the table has no
// element in force at the payslip's date.
std::optional<Dec> aliquotaDaTabellaSettore(const char* sgravio, const char* nuovoConguaglio,
                                            const char* qualifica, const char* busta,
                                            const char* dipendente, int aspi) {
    namespace ab = pds::abuste;
    namespace tq = pds::tabqu;
    int settore = pds::intero(qualifica, tq::TQ_SETTORE);
    int fascia = pds::intero(qualifica, tq::TQ_FASCIA);
    if (pds::intero(nuovoConguaglio, ab::AB_SETTORE) != 0 &&
        pds::intero(nuovoConguaglio, ab::AB_FASCIA) != 0) {
        settore = pds::intero(nuovoConguaglio, ab::AB_SETTORE);
        fascia = pds::intero(nuovoConguaglio, ab::AB_FASCIA);
    }
    if (pds::dec(nuovoConguaglio, ab::AB_NC_IMPORTO_1).zero()) aspi = 0;
    char aliquota[LD];
    if (lf::fnLAVCalcolaAliquotaLordaTabellaSgraviW32(
            aliquota, settore, fascia, pds::posto(busta, bu::BU_DATA), sgravio, aspi,
            pds::intero(busta, bu::BU_ANNO), pds::lettera(dipendente, dp::DIP_OPZIONE)) <= 0)
        return std::nullopt;
    return Dec::carica(aliquota, LD);
}

// The relief rate of the arrears: with the relief table record of the payslip's key its own
// rate, else the sector table's when the record says so, else the employee's; without it the
// employee's first, then the table's, then the sector table's. None when the sector table gives
// no rate.
template <class DaTabellaSettore>
std::optional<Dec> aliquotaArretrato(const char* dipendente, const char* sgravio, bool daTabella,
                                     DaTabellaSettore daTabellaSettore) {
    const Dec propria = pds::dec(dipendente, dp::DIP_ALIQUOTA_SGRAVIO);
    const Dec tabella = pds::dec(sgravio, sg::SG_ALIQUOTA);
    const bool calcolata = !pds::dec(sgravio, sg::SG_ALIQUOTA_CALCOLATA).zero();
    if (daTabella) {
        if (!tabella.zero()) return tabella;
        if (calcolata) return daTabellaSettore();
        return propria;
    }
    if (!propria.zero()) return propria;
    if (!tabella.zero() || !calcolata) return tabella;
    return daTabellaSettore();
}

// Asks once whether to carry the arrears, when the question is still to be asked; true when
// they are carried. Without a question flag nothing is asked and the answer given stands (none:
// carried).
bool riportoConfermato(int annoPeriodo, int ultimoMese, int* daChiedere, int* risposta) {
    int esito = risposta != nullptr ? *risposta : 0;
    if (daChiedere != nullptr && *daChiedere != 0) {
        const std::string testo = fmt::format(
            "Si vuole effettuare il riporto degli arretrati dello sgravio edilizia calcolandolo "
            "sull'imponibile previdenziale delle buste del periodo {}/{} - {}/{}?",
            1, annoPeriodo, ultimoMese, annoPeriodo);
        esito = base::KalMessaggio(RIGA_DOMANDA, COLONNA_DOMANDA, 0, STILE_DOMANDA, testo.c_str());
        if (risposta != nullptr) *risposta = esito;
        *daChiedere = 0;
    }
    return esito == 0;
}

}  // namespace

void sbRiportaArretratiSgravioEdilizia(char* parametri, const char* posizione,
                                       const char* recordAzienda, int* contatore, int /*modo*/,
                                       int* daChiedere, int* risposta,
                                       const ContestoStampaL207* stampa) {
    const int azienda = aziendaParametri(parametri);
    const std::string cartella = fmt::format("/usr/pag/{:04d}/", azienda);
    isam::ArchivioAperto dip(cartella + "dip", 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(),
                             cartella + "dip");
        return;
    }
    isam::ArchivioAperto buste(cartella + "buste", 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(),
                             cartella + "buste");
        return;
    }
    const bool inStampa = stampa != nullptr;
    int anno = annoParametri(parametri);
    int ultimoMese = pds::intero(recordAzienda, pds::ditte::DT_ULTIMO_MESE_ARRETRATI);
    if (ultimoMese <= ULTIMO_MESE_MINIMO) {
        ultimoMese = 12;
        --anno;
    }
    // The position the payslips must belong to: the position record's, else, for the print, the
    // run's filter.
    std::string codicePosizione;
    if (posizione != nullptr && pieno(pds::testo(posizione, mt::MT_POSIZIONE)))
        codicePosizione = pds::testo(posizione, mt::MT_POSIZIONE);
    else if (inStampa && pieno(filtroPosizione(parametri)))
        codicePosizione = filtroPosizione(parametri);

    std::vector<char> d(static_cast<std::size_t>(std::max(dip.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        ' ');
    std::vector<char> b(
        static_cast<std::size_t>(std::max(buste.lunghezzaRecord(), LUNGHEZZA_RECORD)), '\0');
    std::vector<char> sgravio(LUNGHEZZA_RECORD), salvato(LUNGHEZZA_RECORD),
        supplementare(LUNGHEZZA_RECORD), nc(lf::LUNGHEZZA_RECORD_BUSTA),
        posizioneBusta(LUNGHEZZA_RECORD), qualifica(LUNGHEZZA_RECORD), mtele(LUNGHEZZA_RECORD);
    if (dip.selezionaChiave(dp::CHIAVE_LAVORATORE) != 0) return;
    std::fill(d.begin(), d.end(), ' ');
    pds::setLettera(d, dp::DIP_TIPO, 'A');
    pds::setIntero(d.data(), dp::DIP_ANNO, anno);
    pds::setIntero(d.data(), dp::DIP_NUMERO, 0);
    std::string ultimoContato;
    for (int rc = dip.leggiDaChiave(d); rc == 0; rc = dip.leggiSuccessivo(d)) {
        if (pds::intero(d.data(), dp::DIP_ANNO) != anno || pds::lettera(d, dp::DIP_TIPO) != 'A')
            break;
        const int numero = pds::intero(d.data(), dp::DIP_NUMERO);
        if (!pds::inizia(d.data(), dp::DIP_FLAG_SGRAVIO, "S") ||
            fnHaPosizioneINPSDipendente(d.data()) == 0)
            continue;
        if (!leggiSgravio(pds::intero(d.data(), dp::DIP_CHIAVE_SGRAVIO), salvato)) continue;
        if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(supplementare.data(), anno, numero,
                                                                 lf::MODO_LEGGI, 0) != 0)
            continue;
        const std::string lavoratore(pds::posto(d.data(), dp::DIP_CODICE_LAVORATORE), 16);
        const int aspi = fnIsContributoAddizionaleAspiTD(
            azienda, anno, numero, pds::data(d.data(), dp::DIP_DATA_ASSUNZIONE), 1, ultimoMese);

        std::fill(b.begin(), b.end(), '\0');
        pds::setLettera(b, bu::BU_TIPO, 'B');
        pds::setIntero(b.data(), bu::BU_ANNO, anno);
        pds::setIntero(b.data(), bu::BU_DIPENDENTE, numero);
        pds::setIntero(b.data(), bu::BU_MESE, 1);
        pds::setLettera(b, bu::BU_GENERE, 'A');
        int meseLibero = -1;
        bool libero = false;
        for (int rb = buste.leggiDaChiave(b); rb == 0; rb = buste.leggiSuccessivo(b)) {
            if (pds::lettera(b, bu::BU_TIPO) != 'B' || pds::intero(b.data(), bu::BU_ANNO) != anno ||
                pds::intero(b.data(), bu::BU_DIPENDENTE) != numero ||
                pds::intero(b.data(), bu::BU_MESE) > ultimoMese)
                break;
            const char genere = pds::lettera(b, bu::BU_GENERE);
            if (genere != 'A' && genere != 'B') continue;
            if (pds::lettera(b, bu::BU_PART_TIME) == 'P') continue;
            if (fnLeggiPosizioneINPS_Busta(azienda, b.data(), posizioneBusta.data()) <= 0) continue;
            if (!codicePosizione.empty() &&
                pds::testo(posizioneBusta.data(), pds::inps::IN_CODICE) != codicePosizione)
                continue;
            if (lf::fnLAVAccessoDatiNuovoConguaglioW32(b.data(), nc.data(), lf::MODO_LEGGI, 0) != 0)
                continue;

            sgravio = salvato;
            pds::setIntero(parametri, par::PAR_DIPENDENTE, numero);
            pds::setIntero(parametri, par::PAR_LAVORO_1,
                           pds::intero(b.data(), bu::BU_CENTRO_COSTO));
            pds::setIntero(parametri, par::PAR_LAVORO_2,
                           pds::intero(b.data(), bu::BU_SOTTOCENTRO_COSTO));
            pds::setIntero(parametri, par::PAR_LAVORO_3,
                           pds::intero(b.data(), bu::BU_POSIZIONE_INPS));
            const int mese = pds::intero(b.data(), bu::BU_MESE);
            if (mese != meseLibero) {
                meseLibero = mese;
                libero =
                    fnEsisteIncentivoOccupazionale(azienda, lavoratore.c_str(), mese, anno) == 0;
            }
            const auto pulisci = [&] {
                for (const pds::Campo* campo : {&par::PAR_DIPENDENTE, &par::PAR_LAVORO_1,
                                                &par::PAR_LAVORO_2, &par::PAR_LAVORO_3})
                    pds::setIntero(parametri, *campo, 0);
            };
            if (!pds::dec(b.data(), bu::BU_BASE_SGRAVIO).zero() || !libero) {
                pulisci();
                continue;
            }
            // A relief key of the supplementary data still in force names the relief table
            // record; without one the employee's own rate comes first.
            bool daTabella = false;
            int chiave = 0;
            if (fnChiaveSgravioSupplementare(supplementare.data(), b.data(), &chiave) != 0)
                daTabella = leggiSgravio(chiave, sgravio);
            if (!daTabella) sgravio = salvato;
            if (std::string_view(pds::posto(sgravio.data(), sg::SG_CODICE), 4) != "L206" ||
                fnPreparaDatiQualifica(b.data(), nc.data(), qualifica.data()) != 1) {
                pulisci();
                continue;
            }
            const char tipoFondo = pds::testo(qualifica.data(), pds::tabqu::TQ_TIPO_FONDO)[0];
            if (tipoFondo == '3' || tipoFondo == '5' || tipoFondo == '4' ||
                pds::inizia(qualifica.data(), pds::tabqu::TQ_TIPO_CONTRIBUZIONE, "A")) {
                pulisci();
                continue;
            }
            char imponibile[LD], aliquota[LD];
            imponibileArretrato(b.data()).salva(imponibile, LD);
            const std::optional<Dec> tasso =
                aliquotaArretrato(d.data(), sgravio.data(), daTabella, [&] {
                    return aliquotaDaTabellaSettore(sgravio.data(), nc.data(), qualifica.data(),
                                                    b.data(), d.data(), aspi);
                });
            if (!tasso) {
                // The report lists the worker whose relief found no element in force.
                if (!inStampa) {
                    const DatiLavoratoreLista dati{numero, lavoratore.c_str(),
                                                   pds::posto(d.data(), dp::DIP_COGNOME),
                                                   pds::posto(d.data(), dp::DIP_NOME)};
                    fnScriviLavTmp(&dati, LISTA_SENZA_DECORRENZA_SETTORE);
                }
                pulisci();
                continue;
            }
            tasso->salva(aliquota, LD);
            if (!riportoConfermato(anno, ultimoMese, daChiedere, risposta)) {
                pulisci();
                continue;
            }
            if (inStampa) {
                fnScriviRigaL207(*stampa, d.data(), b.data(), imponibile, aliquota);
                pulisci();
                continue;
            }
            // The worker's record of the month under the position record's position; without
            // one, under any position, whose number then serves the posting.
            const int annoRun = annoParametri(parametri), meseRun = meseParametri(parametri);
            const bool qualsiasi = codicePosizione.empty();
            const int trovato = fnCercaRecordMteleDC(azienda, annoRun, meseRun,
                                                     qualsiasi ? nullptr : codicePosizione.c_str(),
                                                     lavoratore.c_str(), 1, mtele.data());
            if (trovato == 1 && qualsiasi) {
                const std::string codice(pds::testo(mtele.data(), mt::MT_POSIZIONE));
                pds::setIntero(
                    parametri, par::PAR_LAVORO_3,
                    fnCercaProgressivoPosizioneINPS(azienda, codice.c_str(), "/usr/pag/base/inps"));
            }
            if (trovato == 1 &&
                fnPostaVocePercentuale(parametri, mtele.data(), qualifica.data(), imponibile,
                                       aliquota, nullptr, "L207") != 0 &&
                lavoratore != ultimoContato) {
                ultimoContato = lavoratore;
                if (contatore != nullptr) ++*contatore;
                sbCreaDenunciaDaUltimaBusta(parametri, recordAzienda, d.data(),
                                            supplementare.data(), 0, 'S');
            }
            pulisci();
        }
    }
}

}  // namespace kal::filing
