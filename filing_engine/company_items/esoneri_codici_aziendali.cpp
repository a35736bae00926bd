#include "filing_engine/company_items/esoneri_codici_aziendali.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/exemptions/base_contributiva_dipendente.hpp"
#include "filing_engine/exemptions/eventi_cig_l904.hpp"
#include "filing_engine/exemptions/posta_codice_esonero.hpp"
#include "filing_engine/exemptions/tele_da_ac.hpp"
#include "filing_engine/posting/aggiorna_file_ril_sal.hpp"
#include "filing_engine/posting/anagrafica_dipendente.hpp"
#include "filing_engine/posting/esclusioni_tele_ril.hpp"
#include "filing_engine/posting/incentivo_dichiarato.hpp"
#include "filing_engine/reliefs/riduzione_ivs_aprile_2022.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_da.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace da = pds::tele_da;
namespace dp = pds::dip;
namespace in = pds::inps;
namespace mt = pds::mtele;
namespace lf = labor::files;

constexpr int LD = 7;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_GRANDE = 4096;
// The blank layout of the company-section records.
constexpr int LAYOUT_DETTAGLIO = 12;
// The record codes of the INPS position table's two records.
constexpr int POSIZIONE_A = 65;
constexpr int POSIZIONE_B = 66;
// The reconciliation kind of the company codes: no worker's progressive.
constexpr int RICONCILIAZIONE_AZIENDALE = -1;

int progressivo(int anno, int mese) {
    return anno * 12 + mese - 1;
}

struct Periodo {
    int anno, mese;
};

Periodo periodoChiave(const char* chiave) {
    return {pds::intero(chiave, mt::MT_ANNO), pds::intero(chiave, mt::MT_MESE)};
}

void arrotonda(char* record, const pds::Campo& campo) {
    labor::svc4::fnArrotondLire_EuroW32(pds::posto(record, campo), 0, statoCalcolo().gestioneEuro);
}

Dec arrotondato(Dec valore) {
    char c[LD];
    valore.salva(c, LD);
    labor::svc4::fnArrotondLire_EuroW32(c, 0, statoCalcolo().gestioneEuro);
    return Dec::carica(c, LD);
}

bool codiceUguale(const char* a, const char* b) {
    return std::memcmp(a, b, 4) == 0;
}

// The position record of the key's INPS position, of kind 'A' or 'B'.
bool leggiPosizione(const char* parametri, const char* chiave, int tipo, std::vector<char>& r) {
    const int azienda = aziendaParametri(parametri);
    const int numero =
        fnCercaPosizioneINPS_DaMatricola(azienda, pds::posto(chiave, mt::MT_POSIZIONE));
    if (numero == 0) return false;
    r.assign(LUNGHEZZA_POSIZIONE_INPS, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(numero, azienda, tipo, "/usr/pag/base/inps",
                                               r.data(), 1) == 1;
}

// How a code's theoretical exemption is found: the months searched back for an earlier detail,
// whether the detail's cumulative amount counts, when the chain starts again from the position
// record and which of its amounts it takes.
struct Teorico {
    const char* codice;
    bool (*nellaFinestra)(int anno, int mese);
    bool conCumulato;
    bool (*ripartenza)(int anno, int mese);  // the period that always starts from the position
    int tipoPosizione;
    const pds::Campo* (*campo)(int anno);
};

void esoneroTeorico(const Teorico& t, const char* parametri, const char* chiave, char* teorico,
                    char* cumulato, bool cercaPrecedenti = true) {
    Dec valoreT, valoreU;
    const Periodo p = periodoChiave(chiave);
    const int azienda = aziendaParametri(parametri);
    bool trovato = false;
    if (cercaPrecedenti) {
        int mese = 0, anno = 0;
        sbMeseAnnoPrecedente(p.mese, p.anno, &mese, &anno);
        std::vector<char> r(LUNGHEZZA_RECORD, '\0');
        while (t.nellaFinestra(anno, mese)) {
            if (fnCercaTeleDA_AC(azienda, anno, mese, pds::posto(chiave, mt::MT_POSIZIONE),
                                 t.codice, r.data()) == 1) {
                trovato = true;
                valoreT = pds::dec(r.data(), da::TDADETESORES);
                if (t.conCumulato) valoreU = pds::dec(r.data(), da::TDADETESOUTINO);
                break;
            }
            const int m = mese, a = anno;
            sbMeseAnnoPrecedente(m, a, &mese, &anno);
        }
    }
    const bool riparte = (t.ripartenza != nullptr && t.ripartenza(p.anno, p.mese)) || !trovato ||
                         (t.conCumulato && valoreU.zero());
    std::vector<char> posizione;
    if (riparte && leggiPosizione(parametri, chiave, t.tipoPosizione, posizione))
        valoreT = pds::dec(posizione.data(), *t.campo(p.anno));
    valoreT.salva(teorico, LD);
    if (cumulato != nullptr) valoreU.salva(cumulato, LD);
}

bool nelMese(int anno, int m, int a, int da, int finoA) {
    return anno == a && m >= da && m <= finoA;
}

const Teorico TEORICO_L903{"L903", [](int a, int m) { return nelMese(a, m, 2020, 11, 11); }, false,
                           [](int a, int m) { return nelMese(a, m, 2020, 11, 11); }, POSIZIONE_A,
                           [](int) { return &in::IN_TEORICO_L903; }};
const Teorico TEORICO_L551{
    "L551",      [](int a, int m) { return progressivo(a, m) >= progressivo(2021, 9); },
    true,        [](int a, int m) { return nelMese(a, m, 2021, 9, 9); },
    POSIZIONE_A, [](int) { return &in::IN_TEORICO_L551; }};
const Teorico TEORICO_L904{"L904", [](int a, int m) { return nelMese(a, m, 2021, 5, 12); }, false,
                           [](int a, int m) { return nelMese(a, m, 2021, 5, 5); }, POSIZIONE_A,
                           [](int) { return &in::IN_TEORICO_L904; }};
const Teorico TEORICO_L548{
    "L548",
    [](int a, int m) { return nelMese(a, m, 2021, 9, 11) || nelMese(a, m, 2022, 3, 5); },
    false,
    [](int a, int m) { return nelMese(a, m, 2021, 9, 9) || nelMese(a, m, 2022, 3, 3); },
    POSIZIONE_A,
    [](int a) { return a == 2021 ? &in::IN_TEORICO_L548 : &in::IN_TEORICO_L548_2022; }};
const Teorico TEORICO_L553{"L553", [](int a, int m) { return nelMese(a, m, 2022, 1, 4); }, true,
                           [](int a, int m) { return nelMese(a, m, 2022, 1, 1); }, POSIZIONE_A,
                           [](int) { return &in::IN_TEORICO_L553; }};
const Teorico TEORICO_L906{"L906", [](int a, int m) { return nelMese(a, m, 2022, 1, 2); }, true,
                           [](int a, int m) { return nelMese(a, m, 2022, 1, 1); }, POSIZIONE_A,
                           [](int) { return &in::IN_TEORICO_L906; }};
const Teorico TEORICO_L556_PRIMO{"L556", [](int a, int m) { return nelMese(a, m, 2022, 3, 4); },
                                 false, [](int a, int m) { return nelMese(a, m, 2022, 3, 3); },
                                 POSIZIONE_A, [](int) { return &in::IN_TEORICO_L556; }};
const Teorico TEORICO_L556_SECONDO{"L556", [](int a, int m) { return nelMese(a, m, 2022, 6, 7); },
                                   false, [](int a, int m) { return nelMese(a, m, 2022, 6, 6); },
                                   POSIZIONE_A,
                                   [](int) { return &in::IN_TEORICO_L556_SECONDO; }};
const Teorico TEORICO_L572{"L572", [](int a, int m) { return nelMese(a, m, 2022, 10, 11); }, true,
                           nullptr, POSIZIONE_B, [](int) { return &in::IN_B_TEORICO_L572; }};

// The supplementary record that may keep an employee out of a code, and its flag.
enum class Supplementare { Anagrafica, Dipc, DipcAnno2021, DipF };

// What tells one code's computation from another's.
struct Membro {
    const char* codice;
    Supplementare supplementare;
    const pds::Campo* esclusione;
    bool arrotonda;    // the amounts and the residual base are brought to the currency
    bool premio;       // the premium share (317) is deducted and kept in the detail
    bool dueTest;      // the declared-incentive test besides the L983/L990 one
    bool stessoAnnoDip = false;  // L551: the record must also exist for the walked record
    bool testL904 = false;
    bool testIncentivi = false;
};

const Membro L903{"L903", Supplementare::Anagrafica, &pds::dipa::DA_ESCLUSO_L903, false, false,
                  true};
const Membro L551{"L551", Supplementare::Dipc, &pds::dipc::DC_ESCLUSO_L551, true, false, true,
                  true};
const Membro L904{"L904",  Supplementare::Dipc, &pds::dipc::DC_ESCLUSO_L904, true, false, true,
                  false,   true};
const Membro L548{"L548", Supplementare::Dipc, &pds::dipc::DC_ESCLUSO_L548, true, true, true};
const Membro L553{"L553", Supplementare::Dipc, &pds::dipc::DC_ESCLUSO_L553, true, false, true,
                  false,  false, true};
const Membro L906{"L906", Supplementare::Dipc, &pds::dipc::DC_ESCLUSO_L906, true, false, true,
                  false,  false, true};
const Membro L556{"L556", Supplementare::DipcAnno2021, &pds::dipc::DC_ESCLUSO_L556, true, true,
                  false};
const Membro L572{"L572", Supplementare::Dipc, &pds::dipc::DC_ESCLUSO_L572, true, true, true,
                  false,  false, true};
const Membro COPPIA{"L233", Supplementare::DipF, &pds::dipf::DF_ESCLUSO_L233, true, false, false};

// The supplementary record of the code, read for (`anno`, `numero`): false when it is missing
// or keeps the employee out.
bool supplementareAmmette(const Membro& m, char* buffer, int anno, int numero) {
    int esito = 0;
    switch (m.supplementare) {
        case Supplementare::Anagrafica:
            esito = lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(buffer, anno, numero,
                                                                         lf::MODO_LEGGI, 0);
            break;
        case Supplementare::Dipc:
            esito = lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(buffer, anno, numero,
                                                                       lf::MODO_LEGGI, 0);
            break;
        case Supplementare::DipcAnno2021:
            esito = lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(buffer, 2021, numero,
                                                                       lf::MODO_LEGGI, 0);
            break;
        case Supplementare::DipF:
            esito = lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(buffer, anno, numero,
                                                                       lf::MODO_LEGGI, 0);
            break;
    }
    return esito == 0 && *pds::posto(buffer, *m.esclusione) != 'S';
}

// What the walk hands to the accumulation of each qualifying employee.
struct Lavoratore {
    const char* rapporto;            // the master record of the year
    const char* datiSupplementari;  // its supplementary master data
};

using Accumula = void (*)(const Lavoratore& l, void* contesto);

// Steps 4 and 5 of every code: the company's employees of the run's year that qualify.
void percorriDipendenti(const Membro& m, char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra, int moduli, Accumula accumula, void* contesto) {
    const int numeroAzienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const Periodo p = periodoChiave(chiave);
    const char* matricola = pds::posto(chiave, mt::MT_POSIZIONE);
    const std::string nome = fmt::format("/usr/pag/{:04d}/dip", numeroAzienda);
    isam::ArchivioAperto dip(nome, 'r', 'm');
    if (!dip) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", dip.errore(), nome);
        return;
    }
    const bool riduzioneIvs = codiceUguale(m.codice, "L556") && p.anno == 2022 && p.mese == 5 &&
                              pds::lettera(azienda, pds::ditte::DT_OPZIONE_APRILE_2022) == 'S';
    std::vector<char> r(static_cast<std::size_t>(std::max(dip.lunghezzaRecord(), LUNGHEZZA_RECORD)),
                        '\0');
    const std::span<char> letto(r.data(), static_cast<std::size_t>(dip.lunghezzaRecord()));
    pds::setTesto(r.data(), dp::DIP_TIPO, "A");
    pds::setIntero(r.data(), dp::DIP_NUMERO, 0);
    pds::setIntero(r.data(), dp::DIP_ANNO, anno);
    std::vector<char> rapporto(LUNGHEZZA_RECORD), supplementare(LUNGHEZZA_GRANDE),
        dati(LUNGHEZZA_GRANDE), controllo(LUNGHEZZA_GRANDE);
    for (int rc = dip.leggiDaChiave(letto); rc == 0 && pds::testo(r.data(), dp::DIP_TIPO) == "A";
         rc = dip.leggiSuccessivo(letto)) {
        if (pds::intero(r.data(), dp::DIP_ANNO) != anno) continue;
        const char* lavoratore = pds::posto(r.data(), dp::DIP_CODICE_LAVORATORE);
        if (fnLeggiAnagraficaDipendente(numeroAzienda, anno, lavoratore, rapporto.data()) <= 0)
            continue;
        const int annoRapporto = pds::intero(rapporto.data(), dp::DIP_ANNO);
        const int numero = pds::intero(rapporto.data(), dp::DIP_NUMERO);
        // A worker with several employments of the year is reached through each of them: he is
        // taken once, through the employment of his master record, so that nothing counts twice.
        if (numero != pds::intero(r.data(), dp::DIP_NUMERO)) continue;
        if (m.supplementare == Supplementare::DipcAnno2021) {
            // L556 reads the master data first; the April IVS reductions are recovered for every
            // employee walked, whatever the tests below say.
            if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(dati.data(), annoRapporto,
                                                                     numero, lf::MODO_LEGGI,
                                                                     0) != 0)
                continue;
            if (riduzioneIvs)
                fnRecuperaRiduzioneIVSAprile2022(parametri, azienda, rapporto.data(), dati.data(),
                                                 chiave, moduli);
            if (!supplementareAmmette(m, supplementare.data(), annoRapporto, numero)) continue;
        } else {
            // The pair's record is that of the walked year; the others that of the master's.
            const int annoSupplementare =
                m.supplementare == Supplementare::DipF ? anno : annoRapporto;
            if (!supplementareAmmette(m, supplementare.data(), annoSupplementare, numero) ||
                lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(dati.data(), annoRapporto,
                                                                     numero, lf::MODO_LEGGI,
                                                                     0) != 0)
                continue;
        }
        if (m.stessoAnnoDip &&
            lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                controllo.data(), pds::intero(r.data(), dp::DIP_ANNO),
                pds::intero(r.data(), dp::DIP_NUMERO), lf::MODO_LEGGI, 0) != 0)
            continue;
        if (m.testL904 &&
            (fnEsisteEventoCIG93_94(numeroAzienda, numero) != 0 ||
             fnEsisteVoceIncompatibileL904(numeroAzienda, p.anno, p.mese, numero, matricola) != 0))
            continue;
        if (m.testIncentivi && fnEsisteIncentivoIncompatibileTeleRil(numeroAzienda, p.anno, p.mese,
                                                                     numero, matricola,
                                                                     m.codice) != 0)
            continue;
        if (&m != &COPPIA) {
            if (m.dueTest && fnTotaleVociTeleRVPerCodice(
                                 parametri, pds::posto(rapporto.data(), dp::DIP_CODICE_LAVORATORE),
                                 -1, dati.data(), m.codice) != 0)
                continue;
            if (fnEsisteCodiceL983_L990(numeroAzienda, p.anno, p.mese, numero, matricola) != 0)
                continue;
        }
        sbMostraProgresso(finestra, fmt::format(" | |Dip.    [{:04d}]  [{:20.20}] [{:20.20}]|",
                                                pds::intero(r.data(), dp::DIP_NUMERO),
                                                pds::testo(r.data(), dp::DIP_COGNOME),
                                                pds::testo(r.data(), dp::DIP_NOME)));
        accumula({rapporto.data(), dati.data()}, contesto);
    }
}

// The state of one code's computation.
struct Calcolo {
    char* parametri;
    const char* azienda;
    const char* chiave;
    const char* codice;
    char* lavoro;
    int qualificato = 0;
};

void accumulaCodice(const Lavoratore& l, void* contesto) {
    auto* c = static_cast<Calcolo*>(contesto);
    sbAccumulaBaseDipendente(c->parametri, c->azienda, c->chiave, l.rapporto, l.datiSupplementari,
                             c->lavoro, c->codice, &c->qualificato);
}

void registraRiconciliazione(const char* parametri, const char* chiave, const char* codice,
                             Dec importo) {
    char valore[LD];
    importo.salva(valore, LD);
    char voce[5] = {};
    std::memcpy(voce, codice, 4);
    const Periodo p = periodoChiave(chiave);
    fnAggiornaRilSalBase(aziendaParametri(parametri), p.anno, p.mese,
                         pds::posto(chiave, mt::MT_POSIZIONE), nullptr, RICONCILIAZIONE_AZIENDALE,
                         voce, valore, 0);
}

void postaCodice(const char* parametri, const char* chiave, const char* codice, Dec importo) {
    char valore[LD];
    importo.salva(valore, LD);
    char voce[5] = {};
    std::memcpy(voce, codice, 4);
    sbPostaCodiceEsonero(parametri, chiave, voce, valore);
}

// The rule of the cumulative amount (296) of a code's detail.
enum class Cumulato { Zero, ResiduoNelMese, Somma };

// What the common steps 6 to 13 need of a code.
struct Regole {
    const Membro* membro;
    int meseSenzaLimite;  // 0: none
    Cumulato cumulato;
    int meseResiduo;      // the month whose 296 takes the remainder
};

constexpr const pds::Campo* ARROTONDATI[] = {&da::TDADETCONTOT,  &da::TDADETCONDIP,
                                             &da::TDADETCONFS,   &da::TDADETCONADD,
                                             &da::TDADETMISCOMP, &da::TDADETALTINC};
constexpr const pds::Campo* COPIATI[] = {
    &da::TDADETCONTOT, &da::TDADETCONDIP,  &da::TDADETCONFS,   &da::TDADETCONADD,
    &da::TDADETMISCOMP, &da::TDADETALTINC, &da::TDADETESOUTI,  &da::TDADETESORES,
    &da::TDADETESOUTINO, &da::TDADETESOTEOORI};

// Steps 6 to 13 of a code, with the theoretical exemption routine of its month.
template <typename Teorica>
int completaCodice(const Regole& g, Calcolo& c, Teorica teorica) {
    const Membro& m = *g.membro;
    char* w = c.lavoro;
    if (m.arrotonda)
        for (const pds::Campo* campo : ARROTONDATI)
            arrotonda(w, *campo);
    if (!m.premio)
        pds::setDec(w, da::TDADETCONINAIL, Dec{});
    else if (m.arrotonda)
        arrotonda(w, da::TDADETCONINAIL);
    char campo[LD];
    sbResiduoContributivo(w, campo);
    Dec residuo = Dec::carica(campo, LD);
    if (m.arrotonda) residuo = arrotondato(residuo);
    if (residuo.zero()) {
        if (c.qualificato != 0) registraRiconciliazione(c.parametri, c.chiave, m.codice, Dec{});
        return 0;
    }
    char t[LD], u[LD];
    Dec{}.salva(t, LD);
    Dec{}.salva(u, LD);
    teorica(t, u);
    const Dec teorico = Dec::carica(t, LD), cumulato = Dec::carica(u, LD);
    const Periodo p = periodoChiave(c.chiave);
    pds::setDec(w, da::TDADETESOTEOORI, teorico);
    Dec usato = teorico;
    if (p.mese != g.meseSenzaLimite && residuo < usato) usato = residuo;
    pds::setDec(w, da::TDADETESOUTI, usato);
    Dec resta = teorico - usato;
    if (resta.segno() < 0) resta = Dec{};
    pds::setDec(w, da::TDADETESORES, resta);
    Dec fatto;
    switch (g.cumulato) {
        case Cumulato::Zero:
            break;
        case Cumulato::ResiduoNelMese:
            if (p.mese == g.meseResiduo) fatto = resta;
            break;
        case Cumulato::Somma:
            fatto = cumulato + usato;
            break;
    }
    pds::setDec(w, da::TDADETESOUTINO, fatto);
    if (codiceUguale(m.codice, "L903") && p.mese == 12 && !fatto.zero()) {
        const int azienda = aziendaParametri(c.parametri);
        fnScriviRigaReport(
            azienda,
            fmt::format("Per la matricola {:10.10} e' stato riscontrato un importo  residuo",
                        std::string(pds::posto(c.chiave, mt::MT_POSIZIONE), 10))
                .c_str(),
            1);
        fnScriviRigaReport(
            azienda, "di  Esonero  art.3 DL n.104/2020  non  utilizzabile  nella  denuncia", 0);
        fnScriviRigaReport(
            azienda, "corrente.  In  questo caso, se si vuole recuperare l'esonero residuo", 0);
        fnScriviRigaReport(
            azienda, "spettante, occorre procedere con  la  regolarizzazione  contributiva", 0);
        fnScriviRigaReport(
            azienda, "dei mesi di agosto, settembre o ottobre 2020. (Msg INPS n.4254/2020)", 0);
    }
    if (usato.zero()) {
        registraRiconciliazione(c.parametri, c.chiave, m.codice, Dec{});
        return 0;
    }
    postaCodice(c.parametri, c.chiave, m.codice, usato);
    registraRiconciliazione(c.parametri, c.chiave, m.codice, usato);
    std::vector<char> record(LUNGHEZZA_RECORD, '\0');
    const int azienda = aziendaParametri(c.parametri);
    const int trovato = fnCercaTeleDA_AC(azienda, p.anno, p.mese,
                                         pds::posto(c.chiave, mt::MT_POSIZIONE), m.codice,
                                         record.data());
    if (trovato <= 0) return trovato;
    for (const pds::Campo* f : COPIATI)
        pds::copia(record.data(), w, *f);
    if (m.premio)
        pds::copia(record.data(), w, da::TDADETCONINAIL);
    else
        pds::setDec(record.data(), da::TDADETCONINAIL, Dec{});
    return fnScriviTeleDA_AC(azienda, record.data());
}

// Steps 2 to 5 and then the common steps of a code.
template <typename Teorica>
int calcolaCodice(const Regole& g, char* parametri, const char* azienda, const char* chiave,
                  uint32_t finestra, Teorica teorica, int moduli = 0) {
    std::vector<char> lavoro(LUNGHEZZA_RECORD, '\0');
    const int azzera = labor::svc4::fnLAVAzzeraBufferConLimiteW32(lavoro.data(), LUNGHEZZA_RECORD,
                                                                  LAYOUT_DETTAGLIO);
    if (azzera != 0) return azzera;
    const Membro& m = *g.membro;
    // L551 has no last month: in the months of a position without an amount for it the walk of
    // every employee would only mark his reconciliation records for the mark to be taken away
    // again (the zero amount of step 8 or 13), so it is not made.
    if (&m == &L551) {
        char t[LD], u[LD];
        Dec{}.salva(t, LD);
        Dec{}.salva(u, LD);
        teorica(t, u);
        if (Dec::carica(t, LD).zero()) return 0;
    }
    sbMostraProgresso(finestra, fmt::format("Calcolo dipendenti per codice {}...| |", m.codice));
    Calcolo c{parametri, azienda, chiave, m.codice, lavoro.data()};
    percorriDipendenti(m, parametri, azienda, chiave, finestra, moduli, accumulaCodice, &c);
    return completaCodice(g, c, teorica);
}

Periodo periodoParametri(const char* parametri) {
    return {annoParametri(parametri), meseParametri(parametri)};
}

}  // namespace

int fnIsPeriodoCodiceL548(int anno, int m) {
    return nelMese(anno, m, 2021, 9, 12) || nelMese(anno, m, 2022, 3, 6) ? 1 : 0;
}

void sbResiduoContributivo(const char* lavoro, char* residuo) {
    Dec valore = pds::dec(lavoro, da::TDADETCONTOT);
    for (const pds::Campo* campo : {&da::TDADETCONDIP, &da::TDADETCONFS, &da::TDADETCONADD,
                                    &da::TDADETMISCOMP, &da::TDADETALTINC, &da::TDADETCONINAIL})
        valore -= pds::dec(lavoro, *campo);
    if (valore.segno() < 0) valore = Dec{};
    valore.salva(residuo, LD);
}

void sbResiduoContributivoRidotto(const char* lavoro, char* residuo) {
    Dec valore = pds::dec(lavoro, da::TDADETCONTOT);
    for (const pds::Campo* campo : {&da::TDADETCONFS, &da::TDADETMISCOMP, &da::TDADETALTINC})
        valore -= pds::dec(lavoro, *campo);
    if (valore.segno() < 0) valore = Dec{};
    valore.salva(residuo, LD);
}

void sbEsoneroTeoricoL903(const char* parametri, const char* chiave, char* teorico) {
    esoneroTeorico(TEORICO_L903, parametri, chiave, teorico, nullptr);
}
void sbEsoneroTeoricoL551(const char* parametri, const char* chiave, char* teorico,
                          char* cumulato) {
    esoneroTeorico(TEORICO_L551, parametri, chiave, teorico, cumulato);
}
void sbEsoneroTeoricoL904(const char* parametri, const char* chiave, char* teorico) {
    esoneroTeorico(TEORICO_L904, parametri, chiave, teorico, nullptr);
}
void sbEsoneroTeoricoL548(const char* parametri, const char* chiave, char* teorico) {
    esoneroTeorico(TEORICO_L548, parametri, chiave, teorico, nullptr);
}
void sbEsoneroTeoricoL553(const char* parametri, const char* chiave, char* teorico,
                          char* cumulato) {
    esoneroTeorico(TEORICO_L553, parametri, chiave, teorico, cumulato);
}
void sbEsoneroTeoricoL906(const char* parametri, const char* chiave, char* teorico,
                          char* cumulato) {
    esoneroTeorico(TEORICO_L906, parametri, chiave, teorico, cumulato);
}
void sbEsoneroTeoricoL556Primo(const char* parametri, const char* chiave, char* teorico) {
    esoneroTeorico(TEORICO_L556_PRIMO, parametri, chiave, teorico, nullptr);
}
void sbEsoneroTeoricoL556Secondo(const char* parametri, const char* chiave, char* teorico,
                                 int soloPosizione) {
    esoneroTeorico(TEORICO_L556_SECONDO, parametri, chiave, teorico, nullptr, soloPosizione != 1);
}
void sbEsoneroTeoricoL572(const char* parametri, const char* chiave, char* teorico,
                          char* cumulato) {
    esoneroTeorico(TEORICO_L572, parametri, chiave, teorico, cumulato);
}

void sbEsoneroTeoricoL233_L236(const char* parametri, const char* chiave, char* primo,
                               char* secondo, char* tipo, char* flag) {
    Dec{}.salva(primo, LD);
    Dec{}.salva(secondo, LD);
    *tipo = ' ';
    *flag = ' ';
    std::vector<char> b;
    if (!leggiPosizione(parametri, chiave, POSIZIONE_B, b)) return;
    pds::dec(b.data(), in::IN_B_TEORICO_PRIMO).salva(primo, LD);
    pds::dec(b.data(), in::IN_B_TEORICO_SECONDO).salva(secondo, LD);
    *tipo = pds::lettera(b.data(), in::IN_B_TIPO_COPPIA);
    *flag = pds::lettera(b.data(), in::IN_B_FLAG_COPPIA);
}

int fnCalcolaCodiceL903(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra) {
    const Periodo p = periodoParametri(parametri);
    if (!nelMese(p.anno, p.mese, 2020, 11, 12)) return 0;
    return calcolaCodice({&L903, 0, Cumulato::ResiduoNelMese, 12}, parametri, azienda, chiave,
                         finestra,
                         [&](char* t, char*) { sbEsoneroTeoricoL903(parametri, chiave, t); });
}

int fnCalcolaCodiceL551(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra) {
    const Periodo p = periodoParametri(parametri);
    if (progressivo(p.anno, p.mese) < progressivo(2021, 9)) return 0;
    return calcolaCodice({&L551, 0, Cumulato::Somma, 0}, parametri, azienda, chiave, finestra,
                         [&](char* t, char* u) { sbEsoneroTeoricoL551(parametri, chiave, t, u); });
}

int fnCalcolaCodiceL904(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra) {
    const Periodo p = periodoParametri(parametri);
    if (!nelMese(p.anno, p.mese, 2021, 5, 8)) return 0;
    return calcolaCodice({&L904, 0, Cumulato::ResiduoNelMese, 8}, parametri, azienda, chiave,
                         finestra,
                         [&](char* t, char*) { sbEsoneroTeoricoL904(parametri, chiave, t); });
}

int fnCalcolaCodiceL548(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra) {
    const Periodo p = periodoParametri(parametri);
    if (fnIsPeriodoCodiceL548(p.anno, p.mese) == 0) return 0;
    // The whole amount is used in June 2022, the code's last month; October 2021 keeps what was
    // left unused.
    return calcolaCodice({&L548, p.anno == 2022 ? 6 : 0, Cumulato::ResiduoNelMese,
                          p.anno == 2021 ? 10 : 0},
                         parametri, azienda, chiave, finestra,
                         [&](char* t, char*) { sbEsoneroTeoricoL548(parametri, chiave, t); });
}

int fnCalcolaCodiceL553(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra) {
    const Periodo p = periodoParametri(parametri);
    if (!nelMese(p.anno, p.mese, 2022, 1, 5)) return 0;
    return calcolaCodice({&L553, 5, Cumulato::Somma, 0}, parametri, azienda, chiave, finestra,
                         [&](char* t, char* u) { sbEsoneroTeoricoL553(parametri, chiave, t, u); });
}

int fnCalcolaCodiceL906(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra) {
    const Periodo p = periodoParametri(parametri);
    if (!nelMese(p.anno, p.mese, 2022, 1, 3)) return 0;
    return calcolaCodice({&L906, 0, Cumulato::Somma, 0}, parametri, azienda, chiave, finestra,
                         [&](char* t, char* u) { sbEsoneroTeoricoL906(parametri, chiave, t, u); });
}

int fnCalcolaCodiceL556(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra, int moduli) {
    const Periodo p = periodoParametri(parametri);
    if (nelMese(p.anno, p.mese, 2022, 6, 8)) {
        // June to August only for a position that was granted the second amount.
        char t[LD];
        sbEsoneroTeoricoL556Secondo(parametri, chiave, t, 1);
        if (Dec::carica(t, LD).zero()) return 0;
        return calcolaCodice(
            {&L556, 8, Cumulato::Zero, 0}, parametri, azienda, chiave, finestra,
            [&](char* teorico, char*) {
                sbEsoneroTeoricoL556Secondo(parametri, chiave, teorico, 0);
            },
            moduli);
    }
    if (!nelMese(p.anno, p.mese, 2022, 3, 5)) return 0;
    return calcolaCodice(
        {&L556, 0, Cumulato::ResiduoNelMese, 5}, parametri, azienda, chiave, finestra,
        [&](char* t, char*) { sbEsoneroTeoricoL556Primo(parametri, chiave, t); }, moduli);
}

int fnCalcolaCodiceL572(char* parametri, const char* azienda, const char* chiave,
                        uint32_t finestra) {
    const Periodo p = periodoParametri(parametri);
    if (!nelMese(p.anno, p.mese, 2022, 10, 12)) return 0;
    return calcolaCodice({&L572, 12, Cumulato::Somma, 0}, parametri, azienda, chiave, finestra,
                         [&](char* t, char* u) { sbEsoneroTeoricoL572(parametri, chiave, t, u); });
}

namespace {

// The pair's walk adds each qualifying employee twice: into the first code's work record and,
// to mark his reconciliation with the second code, into the second one's.
struct CalcoloCoppia {
    Calcolo primo, secondo;
};

void accumulaCoppia(const Lavoratore& l, void* contesto) {
    auto* c = static_cast<CalcoloCoppia*>(contesto);
    accumulaCodice(l, &c->primo);
    accumulaCodice(l, &c->secondo);
}

}  // namespace

int fnCalcolaCodiciL233_L236(char* parametri, const char* azienda, const char* chiave,
                             uint32_t finestra) {
    const Periodo p = periodoParametri(parametri);
    if (!nelMese(p.anno, p.mese, 2022, 8, 10)) return 0;
    std::vector<char> lavoro(LUNGHEZZA_RECORD, '\0'), secondo(LUNGHEZZA_RECORD, '\0');
    const int azzera = labor::svc4::fnLAVAzzeraBufferConLimiteW32(lavoro.data(), LUNGHEZZA_RECORD,
                                                                  LAYOUT_DETTAGLIO);
    if (azzera != 0) return azzera;
    labor::svc4::fnLAVAzzeraBufferConLimiteW32(secondo.data(), LUNGHEZZA_RECORD, LAYOUT_DETTAGLIO);
    char t1[LD], t2[LD], tipo = ' ', flag = ' ';
    sbEsoneroTeoricoL233_L236(parametri, chiave, t1, t2, &tipo, &flag);
    const char* codice1 = tipo == '2' ? "L235" : "L233";
    const char* codice2 = tipo == '2' ? "L236" : "L234";
    sbMostraProgresso(finestra, "Calcolo dipendenti per codice L233/L234/L235/L236...| |");
    CalcoloCoppia c{{parametri, azienda, chiave, codice1, lavoro.data()},
                    {parametri, azienda, chiave, codice2, secondo.data()}};
    percorriDipendenti(COPPIA, parametri, azienda, chiave, finestra, 0, accumulaCoppia, &c);

    char* w = lavoro.data();
    for (const pds::Campo* campo :
         {&da::TDADETCONTOT, &da::TDADETCONFS, &da::TDADETMISCOMP, &da::TDADETALTINC})
        arrotonda(w, *campo);
    char campo[LD];
    sbResiduoContributivoRidotto(w, campo);
    Dec residuo = arrotondato(Dec::carica(campo, LD));
    if (residuo.zero()) {
        if (c.primo.qualificato != 0) registraRiconciliazione(parametri, chiave, codice1, Dec{});
        if (c.secondo.qualificato != 0) registraRiconciliazione(parametri, chiave, codice2, Dec{});
        return 0;
    }
    // The earlier month's detail, read into the second work record: in September and October
    // the previous month's, in October also August's when September has none.
    char* precedente = secondo.data();
    for (const pds::Campo* f : {&da::TDADETESORES, &da::TDADETESORES2, &da::TDADETESOUTINO})
        pds::setDec(precedente, *f, Dec{});
    const int numeroAzienda = aziendaParametri(parametri);
    const char* matricola = pds::posto(chiave, mt::MT_POSIZIONE);
    auto cerca = [&](int m) {
        return fnCercaTeleDA_AC(numeroAzienda, p.anno, m, matricola, codice1, precedente) == 1 ||
               fnCercaTeleDA_AC(numeroAzienda, p.anno, m, matricola, codice2, precedente) == 1;
    };
    if ((p.mese == 9 || p.mese == 10) && !cerca(p.mese - 1) && p.mese == 10) cerca(8);

    const bool senzaLimite = p.mese == 10 && flag != 'N';
    Dec teorico1 = Dec::carica(t1, LD), teorico2 = Dec::carica(t2, LD);
    const Dec fatto = pds::dec(precedente, da::TDADETESOUTINO);
    if (!pds::dec(precedente, da::TDADETESORES).zero() || !fatto.zero())
        teorico1 = pds::dec(precedente, da::TDADETESORES);
    pds::setDec(w, da::TDADETESOTEOORI, teorico1);
    Dec usato1 = teorico1;
    if (!senzaLimite && residuo < usato1) usato1 = residuo;
    pds::setDec(w, da::TDADETESOUTI, usato1);
    Dec resta1 = teorico1 - usato1;
    pds::setDec(w, da::TDADETESORES, resta1.segno() < 0 ? Dec{} : resta1);

    if (!pds::dec(precedente, da::TDADETESORES2).zero() || !fatto.zero())
        teorico2 = pds::dec(precedente, da::TDADETESORES2);
    pds::setDec(w, da::TDADETESOTEOOR2, teorico2);
    Dec usato2 = teorico2;
    if (!senzaLimite) {
        residuo -= usato1;
        if (residuo < usato2) usato2 = residuo;
    }
    pds::setDec(w, da::TDADETESOUTI2, usato2);
    Dec resta2 = teorico2 - usato2;
    pds::setDec(w, da::TDADETESORES2, resta2.segno() < 0 ? Dec{} : resta2);
    pds::setDec(w, da::TDADETESOUTINO, usato1 + usato2 + fatto);

    if (!usato1.zero()) postaCodice(parametri, chiave, codice1, usato1);
    registraRiconciliazione(parametri, chiave, codice1, usato1);
    if (!usato2.zero()) postaCodice(parametri, chiave, codice2, usato2);
    registraRiconciliazione(parametri, chiave, codice2, usato2);

    constexpr const pds::Campo* COPIATI_COPPIA[] = {
        &da::TDADETCONTOT,  &da::TDADETCONFS,    &da::TDADETMISCOMP,   &da::TDADETALTINC,
        &da::TDADETESOUTI,  &da::TDADETESORES,   &da::TDADETESOTEOORI, &da::TDADETESOUTI2,
        &da::TDADETESORES2, &da::TDADETESOTEOOR2, &da::TDADETESOUTINO};
    auto scrivi = [&](const char* codice) {
        std::vector<char> record(LUNGHEZZA_RECORD, '\0');
        const int trovato =
            fnCercaTeleDA_AC(numeroAzienda, p.anno, p.mese, matricola, codice, record.data());
        if (trovato <= 0) return trovato;
        for (const pds::Campo* f : COPIATI_COPPIA)
            pds::copia(record.data(), w, *f);
        return fnScriviTeleDA_AC(numeroAzienda, record.data());
    };
    if (!usato1.zero()) scrivi(codice1);
    if (usato2.zero()) return 0;
    return scrivi(codice2);
}

}  // namespace kal::filing
