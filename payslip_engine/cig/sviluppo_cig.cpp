#include "payslip_engine/cig/sviluppo_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/cig/importo_cig_causale.hpp"
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/causale_solidarieta.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/fondo_solidarieta_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cs = pds::cigsol;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace ec = pds::evcig;
namespace eb = pds::evcigbs;
namespace fs = pds::fonsol;
namespace mc = pds::masscig;
namespace te = pds::tabe;

constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";
// The general table's record of the period (record code 54, number 1) and the solidarity
// contracts' records (record code 83).
constexpr int CODICE_TABELLA_GENERALE = 54;
constexpr int CODICE_TABELLA_SOLIDARIETA = 83;
// The contract divisor of a solidarity fund with a fixed divisor.
constexpr int DIVISORE_FISSO = 173;
constexpr int GIORNI_ASSEGNI_MASSIMI = 26;
// The month view of the employee's calendar record.
constexpr std::size_t LUNGHEZZA_CALENDARIO = 768;

constexpr const char* MESSAGGIO_MASSIMALI_FONDO =
    "Sebbene sia stata inserita una causale di Assegno ordinario/Assegno di solidariet\xe0 erogato "
    "dal fondo di solidariet\xe0, non sono stati compilati i massimali e/o le retribuzioni mensili "
    "di "
    "riferimento all'interno della tabella: %04d - %s.\n"
    "\n"
    "Di conseguenza saranno utilizzati gli importi presenti all'interno della tabella dati "
    "C.I.G./C.I.G.S.";

Dec arrotondaDecimali(Dec valore, int decimali, int precisione) {
    char x[7];
    valore.salva(x, 7);
    base::KalArrot(x, 0, decimali, 7, precisione, '*');
    return Dec::carica(x, 7);
}
Dec a2(Dec v) {
    return arrotondaDecimali(v, 2, 3);
}
Dec a5(Dec v) {
    return arrotondaDecimali(v, 5, 5);
}

std::string_view codiceCigsol(const char* cigsol) {
    std::string_view p = pds::testo(cigsol, cs::CS_PERSONALIZZAZIONE);
    while (!p.empty() && (p.back() == ' ' || p.back() == '\0'))
        p.remove_suffix(1);
    return p;
}
bool inizia(std::string_view codice, std::string_view prefisso) {
    return codice.substr(0, prefisso.size()) == prefisso;
}
bool solidarieta(std::string_view codice) {
    return inizia(codice, "SOLID") || codice == "SOLFIG";
}
// A solidarity item that the new-adjustment record does not treat as wage supplement.
bool solidarietaSemplice(std::string_view codice, const char* lavoro) {
    if (!solidarieta(codice)) return false;
    const std::string c(codice);
    return fnCausaleSolidarietaEsclusa(c.c_str(), lavoro) == 0;
}

bool leggiTabellaGenerale(char* record) {
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_GENERALE, ARCHIVIO_TABE, record,
                                               1) == 1;
}

// The solidarity fund's table of the company and the payslip's INPS position: the reader's answer.
int leggiFondo(int azienda, const char* ditta, const char* busta, char* record) {
    std::memset(record, 0, DIMENSIONE_RECORD);
    return fnLeggiTabellaFondoSolidarieta(azienda, pds::intero(ditta, dt::DT_FONDO_SOLIDARIETA),
                                          pds::intero(busta, bu::BU_POSIZIONE_INPS), record);
}

bool flagFondoAttivo(const char* flag) {
    return flag != nullptr && (flag[0] == 'S' || flag[0] == 'T');
}

int aziendaContesto(const CalcoloBustaContext* ctx) {
    return std::atoi(ctx->codiceDittaTesto);
}

// The CIG event of the item: 1 with `evento` filled, else 0.
bool eventoCausale(int azienda, int causale, const char* busta, const char* rbuste, char* evento) {
    std::memset(evento, 0, DIMENSIONE_RECORD);
    return fnLeggiEventoCIG_AssociatoAllaCausale(azienda, causale, busta, 0, rbuste, evento) >= 1;
}

// Master flags of the 13th, 14th, 15th and 16th pay.
bool maturaMensilita(const char* anagrafica, int k) {
    static const pds::Campo* const flag[] = {&di::DIP_TREDICESIMA, &di::DIP_QUATTORDICESIMA,
                                             &di::DIP_QUINDICESIMA, &di::DIP_SEDICESIMA};
    return pds::lettera(anagrafica, *flag[k]) == 'S';
}

// The reference payslip of a month: the last base payslip of the month of any of the person's
// employee codes, with its other data and new-adjustment data; the reference pay and the working
// hours of a later payslip of the month add up with those read before it.
struct BustaRiferimento {
    bool trovata = false;
    std::vector<char> busta = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> altri = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> lavoro = std::vector<char>(DIMENSIONE_RECORD, '\0');
};

int bustaRiferimentoLetta(char* busta, void* dati) {
    auto* rif = static_cast<BustaRiferimento*>(dati);
    std::vector<char> nc(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), labor::files::MODO_LEGGI,
                                                         1) != 0)
        std::fill(nc.begin(), nc.end(), '\0');
    if (rif->trovata && pds::intero(busta, bu::BU_NUMERO) > 0) {
        aggiungi(nc.data(), ab::AB_NC_RETRIBUZIONE_TEORICA,
                 dec(rif->lavoro.data(), ab::AB_NC_RETRIBUZIONE_TEORICA));
        aggiungi(nc.data(), ab::AB_NC_ORE, dec(rif->lavoro.data(), ab::AB_NC_ORE));
    }
    rif->trovata = true;
    std::memcpy(rif->busta.data(), busta, DIMENSIONE_RECORD);
    labor::files::fnLAVAccessoAltriDatiBustaW32(busta, rif->altri.data(), labor::files::MODO_LEGGI,
                                                1);
    rif->lavoro = nc;
    return 1;
}

void cercaBustaRiferimento(const char* anagrafica, int mese, int anno, BustaRiferimento& rif) {
    std::vector<int> rapporti;
    {
        isam::ArchivioAperto dip("dip", 'r', 'm');
        if (!dip) {
            char testo[96];
            std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: dip",
                          dip.errore());
            sbErroreBusta(99, testo);
            return;
        }
        if (dip.selezionaChiave(di::CHIAVE_LAVORATORE) != 0) return;
        const std::string_view persona = pds::testo(anagrafica, di::DIP_CODICE_LAVORATORE);
        fnScorriRapportiLavoratore(dip, anno, persona, [&](const char* r) {
            rapporti.push_back(pds::intero(r, di::DIP_NUMERO));
        });
    }
    for (const int dipendente : rapporti)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "B", 0, mese,
                                                           ' ', 0, 0, bustaRiferimentoLetta, &rif);
}

}  // namespace

void sbCopiaMassimaliCig(char* destinazione, const char* sorgente, int tabella, int fondo) {
    auto copia = [&](const pds::Campo& c) {
        std::memcpy(pds::posto(destinazione, c), pds::posto(sorgente, c), 7);
    };
    if (tabella != 0) {
        copia(ab::AB_NC_SOGLIA_MASSIMALE_CIG);
        copia(ab::AB_NC_MASSIMALE_CIG_INFERIORE);
        copia(ab::AB_NC_CONTRIBUTO_2);
        copia(ab::AB_NC_MASSIMALE_EDILE_INFERIORE);
        copia(ab::AB_NC_MASSIMALE_EDILE_SUPERIORE);
    }
    if (fondo != 0) {
        copia(ab::AB_NC_FONDO_PRIMA_SOGLIA);
        copia(ab::AB_NC_FONDO_SECONDA_SOGLIA);
        copia(ab::AB_NC_FONDO_MASSIMALE_1);
        copia(ab::AB_NC_FONDO_MASSIMALE_2);
        copia(ab::AB_NC_FONDO_MASSIMALE_3);
    }
    const Dec cent = Dec::daScalato(Dec::SCALA / 100);
    const Dec prima = dec(destinazione, ab::AB_NC_FONDO_PRIMA_SOGLIA);
    const Dec seconda = dec(destinazione, ab::AB_NC_FONDO_SECONDA_SOGLIA);
    if (!prima.zero()) setDec(destinazione, ab::AB_NC_FONDO_PRIMA_SOGLIA_OLTRE, prima + cent);
    if (!seconda.zero()) setDec(destinazione, ab::AB_NC_FONDO_SECONDA_SOGLIA_OLTRE, seconda + cent);
}

int fnCaricaMassimaliCig(CalcoloBustaContext* ctx, char* lavoro, const char* flagFondo,
                         const char* flagMassimaleUnico) {
    // 1.
    sbAzzeraMassimaliCig(ctx, lavoro);
    const char* busta = ctx->recordBusta;
    std::vector<char> massimali(DIMENSIONE_RECORD, '\0');
    if (fnLeggiMassimaliCig(pds::intero(busta, bu::BU_ANNO), flagMassimaleUnico, massimali.data()) <
        1)
        return 0;
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    const int letto = leggiFondo(aziendaContesto(ctx), ctx->recordDitta, busta, fondo.data());
    if (letto < 0) return 0;
    const bool conFondo = letto > 0 && pds::intero(fondo.data(), fs::FS_CODICE) != 0;
    // 2. The fund's own thresholds and ceilings.
    if (flagFondoAttivo(flagFondo) && conFondo && !dec(fondo.data(), fs::FS_PRIMA_SOGLIA).zero()) {
        const std::pair<const pds::Campo*, const pds::Campo*> coppie[] = {
            {&fs::FS_PRIMA_SOGLIA, &ab::AB_NC_FONDO_PRIMA_SOGLIA},
            {&fs::FS_SECONDA_SOGLIA, &ab::AB_NC_FONDO_SECONDA_SOGLIA},
            {&fs::FS_MASSIMALE_1, &ab::AB_NC_FONDO_MASSIMALE_1},
            {&fs::FS_MASSIMALE_2, &ab::AB_NC_FONDO_MASSIMALE_2},
            {&fs::FS_MASSIMALE_3, &ab::AB_NC_FONDO_MASSIMALE_3}};
        for (const auto& [da, a] : coppie)
            setDec(lavoro, *a, dec(fondo.data(), *da));
        sbCopiaMassimaliCig(lavoro, lavoro, 0, 0);
        return 1;
    }
    // 3. A fund without its ceilings: told once per calculation.
    IntegrazioneSalarialeContesto& stato = ctx->integrazioneSalariale;
    if (conFondo && flagFondoAttivo(flagFondo) && stato.messaggioMassimaliFatto == 0) {
        std::string descrizione(pds::testo(fondo.data(), fs::FS_DESCRIZIONE));
        while (!descrizione.empty() && (descrizione.back() == ' ' || descrizione.back() == '\0'))
            descrizione.pop_back();
        char testo[1024];
        std::snprintf(testo, sizeof testo, MESSAGGIO_MASSIMALI_FONDO,
                      pds::intero(fondo.data(), fs::FS_CODICE), descrizione.c_str());
        fnMessaggioBusta(0, 0, 0, 12, testo);
        stato.messaggioMassimaliFatto = 1;
    }
    // 4. The year's CIG ceilings.
    setDec(lavoro, ab::AB_NC_SOGLIA_MASSIMALE_CIG,
           dec(massimali.data(), mc::MC_SOGLIA_RETRIBUZIONE));
    setDec(lavoro, ab::AB_NC_MASSIMALE_CIG_INFERIORE,
           dec(massimali.data(), mc::MC_MASSIMALE_INFERIORE));
    setDec(lavoro, ab::AB_NC_CONTRIBUTO_2, dec(massimali.data(), mc::MC_MASSIMALE_SUPERIORE));
    setDec(lavoro, ab::AB_NC_MASSIMALE_EDILE_INFERIORE,
           dec(massimali.data(), mc::MC_MASSIMALE_INFERIORE_STAGIONALE));
    setDec(lavoro, ab::AB_NC_MASSIMALE_EDILE_SUPERIORE,
           dec(massimali.data(), mc::MC_MASSIMALE_SUPERIORE_STAGIONALE));
    return 1;
}

namespace {

// One development of a CIG or solidarity item's record: the records it reads, the figures of
// the month and what each step leaves for the later ones.
struct SviluppoCausaleCig {
    int azienda;
    const char* anagrafica;
    const char* busta;
    const char* lavoro;
    const char* rbuste;
    char* cigsol;
    const char* retribuzioneManuale;
    const char* divisoreManuale;
    int importoFisso;
    int mese;
    int anno;
    std::vector<char> ditta = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> supplementari = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> generale = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> fondo = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::string_view codice{};
    bool speciale = false;
    bool conFondo = false;
    bool divisoreFisso = false;
    bool manuale = false;
    Dec mensilita{};
    Dec giorniMese{};
    Dec giorniRapporto{};
    Dec quotaAnnua{};
    Dec retribuzione{};
    Dec percentualePt{};
    Dec pieno{};
    Dec mensilitaMese{};
    bool solSemplice = false;
    Dec divisoreUsato{};
    Dec percentuale{};

    // The month's days over the days of employment (1 when a count is missing).
    Dec proporzioneGiorni(Dec v) const {
        return giorniRapporto.zero() ? v : dividi(v * giorniMese, giorniRapporto);
    }
};

// The company and the employee's supplementary data of the master's year: false when one is
// missing.
bool fnDittaESupplementariCig(SviluppoCausaleCig& x) {
    if (fnLeggiArchivioBaseAzienda(x.azienda, x.ditta.data(), "pag", "ditte", 0) != 0)
        return false;
    isam::ArchivioAperto dipa("dipa", 'r', 'm');
    if (!dipa) return false;
    std::vector<char> chiave(static_cast<std::size_t>(dipa.lunghezzaRecord()), '\0');
    pds::setLettera(chiave.data(), da::DA_TIPO, 'A');
    pds::setIntero(chiave.data(), da::DA_NUMERO, pds::intero(x.anagrafica, di::DIP_NUMERO));
    pds::setIntero(chiave.data(), da::DA_ANNO, pds::intero(x.anagrafica, di::DIP_ANNO));
    if (dipa.leggiEsatto(chiave) != 0) return false;
    std::memcpy(x.supplementari.data(), chiave.data(),
                std::min<std::size_t>(chiave.size(), DIMENSIONE_RECORD));
    return true;
}

// An extraordinary item whose event pays contribution type 57 is a special one.
void sbCausaleSpecialeCig(SviluppoCausaleCig& x) {
    x.codice = codiceCigsol(x.cigsol);
    const int causale = pds::intero(x.cigsol, cs::CS_CAUSALE);
    if (x.codice != "CIGST" && x.codice != "CGSFI") return;
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    x.speciale = eventoCausale(x.azienda, causale, x.busta, x.rbuste, evento.data()) &&
                 pds::testo(evento.data(), ec::EC_TIPO_CONTRIBUZIONE) == "57";
}

// The general table and the company's solidarity fund: false when one cannot be read.
bool fnTabelleCig(SviluppoCausaleCig& x) {
    if (!leggiTabellaGenerale(x.generale.data())) return false;
    const int lettoFondo = leggiFondo(x.azienda, x.ditta.data(), x.busta, x.fondo.data());
    if (lettoFondo < 0) return false;
    x.conFondo = lettoFondo > 0 && pds::intero(x.fondo.data(), fs::FS_CODICE) != 0;
    return true;
}

// The figures of the month: the fixed divisor, the hand-set mark, the month pays, the days and
// the yearly amount taken off in twelfths.
void sbDatiDelMeseCig(SviluppoCausaleCig& x) {
    const char* cigsol = x.cigsol;
    x.divisoreFisso = pds::lettera(cigsol, cs::CS_TREDICI_MENSILITA) == 'S';
    x.manuale = pds::lettera(cigsol, cs::CS_MANUALE) == 'X';
    x.mensilita = dec(x.lavoro, ab::AB_NC_MENSILITA);
    x.giorniMese = Dec::daIntero(pds::intero(cigsol, cs::CS_GIORNI_PERIODO));
    x.giorniRapporto = Dec::daIntero(pds::intero(cigsol, cs::CS_GIORNI_LAVORATI));
    x.quotaAnnua = pds::lettera(x.supplementari.data(), da::DA_SENZA_SCATTI_QUATTORDICESIMA) == 'S'
                       ? dividi(dec(x.anagrafica, di::DIP_IMPORTO_SCATTI), Dec::daIntero(12))
                       : Dec{};
}

// The reference pay: the one set by hand, or the notional pay unless the record was set by hand.
void sbRetribuzioneRiferimentoSviluppo(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    if (x.retribuzioneManuale != nullptr) {
        std::memcpy(pds::posto(cigsol, cs::CS_RETRIBUZIONE), x.retribuzioneManuale, 7);
        pds::setLettera(cigsol, cs::CS_MANUALE, 'X');
    } else {
        setDec(cigsol, cs::CS_RETRIBUZIONE_CALCOLATA,
               dec(x.lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA));
        if (!x.manuale)
            setDec(cigsol, cs::CS_RETRIBUZIONE, dec(x.lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA));
    }
    x.retribuzione = dec(cigsol, cs::CS_RETRIBUZIONE);
}

// The full-time pay of a fixed amount over the part-time percentage, and the pay re-proportioned
// to the month's days of employment.
void sbRetribuzioneTempoPienoCig(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    char tipoPartTime = pds::lettera(x.lavoro, ab::AB_TIPO_PART_TIME);
    if (tipoPartTime == ' ' || tipoPartTime == '\0')
        tipoPartTime = pds::lettera(x.anagrafica, di::DIP_TIPO_ORARIO);
    x.percentualePt = (tipoPartTime == 'V' || tipoPartTime == 'M')
                          ? dec(x.lavoro, ab::AB_NC_SECONDA_PERCENTUALE)
                          : dec(x.lavoro, ab::AB_NC_PERCENTUALE_PART_TIME);
    x.pieno = x.retribuzione;
    if (x.importoFisso != 0 && !x.divisoreFisso)
        x.pieno = arrotonda(dividi(x.retribuzione * cento(), x.percentualePt), 0);
    setDec(cigsol, cs::CS_RETRIBUZIONE_TEMPO_PIENO, x.pieno);
    x.mensilitaMese = dividi(x.pieno * x.mensilita, Dec::daIntero(12));
    if (x.divisoreFisso)
        setDec(cigsol, cs::CS_RETRIBUZIONE_RIPROPORZIONATA, x.pieno);
    else
        setDec(cigsol, cs::CS_RETRIBUZIONE_RIPROPORZIONATA,
               arrotonda(x.proporzioneGiorni(x.mensilitaMese - x.quotaAnnua), 0));
}

// The monthly ceiling: the event's, or by the re-proportioned pay against the fund's thresholds
// or the year's CIG threshold, the building workers' for a seasonal item; none for a special
// item and a plain solidarity one.
void sbMassimaleSviluppo(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    const char* lavoro = x.lavoro;
    const std::string_view codice = x.codice;
    setDec(cigsol, cs::CS_MASSIMALE, Dec{});
    x.solSemplice = solidarietaSemplice(codice, lavoro);
    if (x.speciale || x.solSemplice) return;
    Dec massimale;
    if (!dec(cigsol, cs::CS_MASSIMALE_EVENTO).zero()) {
        massimale = dec(cigsol, cs::CS_MASSIMALE_EVENTO);
    } else {
        const Dec soglia = arrotonda(x.proporzioneGiorni(x.mensilitaMese), 0);
        const bool generali = tra(codice, {"CIGOR", "CIGST", "CIGDE", "CIGFI", "CGSFI", "CGDFI"}) ||
                              solidarieta(codice);
        if (generali) {
            if (!dec(lavoro, ab::AB_NC_FONDO_PRIMA_SOGLIA).zero()) {
                if (soglia <= dec(lavoro, ab::AB_NC_FONDO_PRIMA_SOGLIA))
                    massimale = dec(lavoro, ab::AB_NC_FONDO_MASSIMALE_1);
                else if (soglia <= dec(lavoro, ab::AB_NC_FONDO_SECONDA_SOGLIA))
                    massimale = dec(lavoro, ab::AB_NC_FONDO_MASSIMALE_2);
                else
                    massimale = dec(lavoro, ab::AB_NC_FONDO_MASSIMALE_3);
            } else {
                massimale = soglia < dec(lavoro, ab::AB_NC_SOGLIA_MASSIMALE_CIG)
                                ? dec(lavoro, ab::AB_NC_MASSIMALE_CIG_INFERIORE)
                                : dec(lavoro, ab::AB_NC_CONTRIBUTO_2);
            }
        } else if (codice == "CIGOS" || codice == "CIGSS") {
            massimale = soglia < dec(lavoro, ab::AB_NC_SOGLIA_MASSIMALE_CIG)
                            ? dec(lavoro, ab::AB_NC_MASSIMALE_EDILE_INFERIORE)
                            : dec(lavoro, ab::AB_NC_MASSIMALE_EDILE_SUPERIORE);
        }
    }
    setDec(cigsol, cs::CS_MASSIMALE, massimale);
}

// The divisor: the fixed one, the contract's hours over six days times the month's days but
// Sundays for days outside the employment or a later payslip on hours, or the month's hours
// re-proportioned; the one set by hand wins.
void sbDivisoreSviluppo(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    const char* lavoro = x.lavoro;
    const char* busta = x.busta;
    Dec divisore;
    if (x.divisoreFisso) {
        divisore = Dec::daIntero(DIVISORE_FISSO);
    } else if (pds::intero(lavoro, ab::AB_NC_GIORNI_FUORI_RAPPORTO) != 0 ||
               ((pds::intero(busta, bu::BU_METODO_ORARIO) == 1 ||
                 pds::intero(busta, bu::BU_METODO_ORARIO) == 2) &&
                pds::intero(busta, bu::BU_NUMERO) != 0)) {
        int nonDomeniche = 0;
        for (int g = 1; g <= core::giorniNelMese(x.anno, x.mese); ++g)
            if (core::giornoSettimana(core::numeroGiorno(x.anno, x.mese, g)) != 7) ++nonDomeniche;
        divisore = dividi(dec(lavoro, ab::AB_NC_ORE_CONTRATTO), Dec::daIntero(6)) *
                   Dec::daIntero(nonDomeniche);
    } else {
        divisore = x.proporzioneGiorni(dec(lavoro, ab::AB_NC_ORE));
        if (x.importoFisso != 0) divisore = dividi(divisore * cento(), x.percentualePt);
    }
    divisore = a2(divisore);
    setDec(cigsol, cs::CS_DIVISORE_CALCOLATO, divisore);
    if (x.divisoreManuale != nullptr)
        std::memcpy(pds::posto(cigsol, cs::CS_DIVISORE), x.divisoreManuale, 7);
    else if (!x.manuale)
        setDec(cigsol, cs::CS_DIVISORE, divisore);
    x.divisoreUsato = x.divisoreManuale != nullptr ? Dec::carica(x.divisoreManuale, 7)
                                                   : dec(cigsol, cs::CS_DIVISORE);
}

// The hourly ceiling, and the hourly pay: over the fixed divisor, over the daily divisor for a
// monthly pay of a whole month, else the reference pay's month over the month's hours.
void sbPagaOrariaSviluppo(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    const char* lavoro = x.lavoro;
    const Dec dodici = Dec::daIntero(12);
    setDec(cigsol, cs::CS_MASSIMALE_ORARIO, Dec{});
    if (!x.solSemplice)
        setDec(cigsol, cs::CS_MASSIMALE_ORARIO,
               a5(dividi(dec(cigsol, cs::CS_MASSIMALE), x.divisoreUsato)));
    Dec paga;
    if (x.divisoreFisso) {
        const Dec ore = Dec::daIntero(DIVISORE_FISSO);
        const Dec orePartTime = dividi(ore * dec(lavoro, ab::AB_NC_PERCENTUALE_PART_TIME), cento());
        paga = x.importoFisso != 0 ? dividi(x.pieno, orePartTime) : dividi(x.pieno, ore);
    } else if (pds::lettera(lavoro, ab::AB_NC_TIPO_RETRIBUZIONE) == 'M' &&
               x.giorniRapporto == x.giorniMese) {
        paga = dividi(dividi(x.pieno * x.mensilita, dodici) - x.quotaAnnua,
                      dec(lavoro, ab::AB_NC_DIVISORE_GIORNALIERO));
    } else {
        const Dec base = dividi(x.retribuzione * x.mensilita, dodici) - x.quotaAnnua;
        paga = dividi(base, x.divisoreManuale != nullptr ? Dec::carica(x.divisoreManuale, 7)
                                                         : dec(lavoro, ab::AB_NC_ORE));
    }
    setDec(cigsol, cs::CS_PAGA_ORARIA, a5(paga));
}

// The integration rate: 80 %, 70 % for a special item, a solidarity item's rate from its fund's
// contract table, less the reduced rate when the payslip asks.
void sbPercentualeIntegrazioneSviluppo(SviluppoCausaleCig& x) {
    const char* rbuste = x.rbuste;
    x.percentuale = Dec::daScalato(Dec::SCALA * 8 / 10);
    if (x.speciale) {
        x.percentuale = Dec::daScalato(Dec::SCALA * 7 / 10);
    } else if (solidarieta(x.codice) && rbuste != nullptr &&
               pds::intero(rbuste, pds::rbuste::RB_TABELLA_FONDO) != 0) {
        std::vector<char> contratto(DIMENSIONE_RECORD, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(rbuste, pds::rbuste::RB_TABELLA_FONDO),
                                                0, CODICE_TABELLA_SOLIDARIETA, ARCHIVIO_TABE,
                                                contratto.data(), 1) == 1) {
            const Dec aliquota =
                dec(contratto.data(),
                    x.solSemplice ? te::TE_ALIQUOTA_SOLIDARIETA : te::TE_ALIQUOTA_SOLIDARIETA_CIG);
            if (!aliquota.zero()) {
                Dec a = aliquota;
                if (pds::lettera(x.lavoro, ab::AB_NC_RIDUCI_ALIQUOTA_FONDO) == 'S')
                    a -= dec(contratto.data(), te::TE_ALIQUOTA_RIDOTTA);
                x.percentuale = dividi(a, cento());
            }
        }
    }
    setDec(x.cigsol, cs::CS_PERCENTUALE_INTEGRAZIONE, x.percentuale);
}

// The hourly supplement within the hourly ceiling, the gross supplement of the hours, and the
// net one less the integration contribution (the fund's or the general table's), within the
// ceiling on a fixed divisor.
void sbIntegrazioneSviluppo(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    Dec oraria = a5(dec(cigsol, cs::CS_PAGA_ORARIA) * x.percentuale);
    if (!x.speciale && !x.solSemplice && oraria > dec(cigsol, cs::CS_MASSIMALE_ORARIO))
        oraria = dec(cigsol, cs::CS_MASSIMALE_ORARIO);
    setDec(cigsol, cs::CS_INTEGRAZIONE_ORARIA, oraria);
    const Dec lorda = a5(oraria * dec(cigsol, cs::CS_ORE));
    setDec(cigsol, cs::CS_INTEGRAZIONE_LORDA, lorda);
    Dec netta = lorda;
    if (!x.speciale) {
        const Dec aliquota = x.conFondo && !dec(x.lavoro, ab::AB_NC_FONDO_PRIMA_SOGLIA).zero()
                                 ? dec(x.fondo.data(), fs::FS_ALIQUOTA_INTEGRAZIONE)
                                 : dec(x.generale.data(), te::TE_6_ALIQUOTA_INTEGRAZIONE);
        netta = arrotonda(lorda - dividi(lorda * aliquota, cento()), 0);
        if (x.divisoreFisso && netta > dec(cigsol, cs::CS_MASSIMALE))
            netta = dec(cigsol, cs::CS_MASSIMALE);
    }
    setDec(cigsol, cs::CS_INTEGRAZIONE_NETTA, netta);
}

}  // namespace

int fnNuovaCig_SviluppoCausale_Ricalcola2(int azienda, const char* anagrafica, const char* busta,
                                          const char* lavoro, const char* rbuste, char* cigsol,
                                          const char* retribuzioneManuale,
                                          const char* divisoreManuale, int importoFisso, int mese,
                                          int anno) {
    SviluppoCausaleCig x{azienda,
                         anagrafica,
                         busta,
                         lavoro,
                         rbuste,
                         cigsol,
                         retribuzioneManuale,
                         divisoreManuale,
                         importoFisso,
                         mese,
                         anno};
    if (!fnDittaESupplementariCig(x)) return 0;
    sbCausaleSpecialeCig(x);
    if (!fnTabelleCig(x)) return 0;
    sbDatiDelMeseCig(x);
    sbRetribuzioneRiferimentoSviluppo(x);
    sbRetribuzioneTempoPienoCig(x);
    sbMassimaleSviluppo(x);
    sbDivisoreSviluppo(x);
    sbPagaOrariaSviluppo(x);
    sbPercentualeIntegrazioneSviluppo(x);
    sbIntegrazioneSviluppo(x);
    return 0;
}

void sbRateiInDetrazioneCig(CalcoloBustaContext* ctx, const char* anagrafica, const char*,
                            const char* cigsol, const char* tabellaGenerale, char* lavoro,
                            char* altriDati, int) {
    bool qualcuna = false;
    for (int k = 0; k < 4; ++k)
        qualcuna = qualcuna || maturaMensilita(anagrafica, k);
    if (!qualcuna) return;
    const std::string_view codice = codiceCigsol(cigsol);
    // 1. The ceiling applied: the supplement carries no accrual.
    if (dec(cigsol, cs::CS_INTEGRAZIONE_ORARIA) == dec(cigsol, cs::CS_MASSIMALE_ORARIO) &&
        !solidarieta(codice))
        return;
    // 2. The accrual, computed once.
    const Dec mensilita = dec(lavoro, ab::AB_NC_MENSILITA);
    const Dec aggiuntive = mensilita - Dec::daIntero(12);
    // Twelve monthly pays leave no additional pay to carry (a MAGMEN employee): no accrual.
    if (aggiuntive <= Dec{}) return;
    const bool intero =
        pds::lettera(lavoro, ab::AB_NC_TIPO_RETRIBUZIONE) == 'M' &&
        pds::intero(cigsol, cs::CS_GIORNI_LAVORATI) == pds::intero(cigsol, cs::CS_GIORNI_PERIODO);
    const Dec p =
        intero ? dec(cigsol, cs::CS_RETRIBUZIONE_TEMPO_PIENO) : dec(cigsol, cs::CS_RETRIBUZIONE);
    const Dec d = intero ? dec(lavoro, ab::AB_NC_DIVISORE_GIORNALIERO) : dec(lavoro, ab::AB_NC_ORE);
    const Dec quota = dividi(dividi(dividi(p * mensilita, Dec::daIntero(12)) - p, aggiuntive), d);
    const Dec piena =
        quota * dec(cigsol, cs::CS_PERCENTUALE_INTEGRAZIONE) * dec(cigsol, cs::CS_ORE);
    const Dec lordizzazione =
        Dec::daIntero(1) -
        dividi(dec(tabellaGenerale, pds::tabe::TE_6_ALIQUOTA_INTEGRAZIONE), cento());
    const Dec rateo = arrotonda(piena * lordizzazione, 0);
    // 4. Added to the accruals in deduction of each pay the employee accrues and to their CIG
    // share.
    for (int k = 0; k < 4; ++k) {
        if (!maturaMensilita(anagrafica, k)) continue;
        if (altriDati != nullptr)
            pds::setDec(altriDati, ab::AB_DETRAZIONE_RATEI,
                        pds::dec(altriDati, ab::AB_DETRAZIONE_RATEI, k) + rateo, k);
        pds::setDec(lavoro, ab::AB_NC_DEDUZIONI, pds::dec(lavoro, ab::AB_NC_DEDUZIONI, k) + rateo,
                    k);
    }
    (void)ctx;
}

int sbNuovaCig_SviluppoCausali(CalcoloBustaContext* ctx, int n, char* busta,
                               char* datiNuovoConguaglio, char* altriDati) {
    const int azienda = aziendaContesto(ctx);
    char* r = riga(ctx, n);
    const int causale = codiceRiga(ctx, n);
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) <= 0) return 0;
    // Copies of the payslip, the new-adjustment record and the other data.
    std::vector<char> copiaBusta(busta, busta + DIMENSIONE_RECORD);
    std::vector<char> lavoro(3000, '\0');
    if (datiNuovoConguaglio != nullptr)
        std::memcpy(lavoro.data(), datiNuovoConguaglio, DIMENSIONE_RECORD);
    setDec(lavoro.data(), ab::AB_NC_VALORE_RIPOSI, Dec{});
    std::vector<char> altri(DIMENSIONE_RECORD, '\0');
    if (altriDati != nullptr) std::memcpy(altri.data(), altriDati, DIMENSIONE_RECORD);
    const char* anagrafica = ctx->anagraficaDipendente;
    const char* ditta = ctx->recordDitta;
    std::vector<char> cigsol(LUNGHEZZA_RECORD_CIGSOL, '\0');
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    std::vector<char> generale(DIMENSIONE_RECORD, '\0');
    auto scriviRiga = [&] {
        const Dec netta = dec(cigsol.data(), cs::CS_INTEGRAZIONE_NETTA);
        setDec(r, rcb::RCB_IMPORTO_UNITARIO, dividi(netta, dec(cigsol.data(), cs::CS_ORE)));
        setDec(r, rcb::RCB_PERCENTUALE, Dec{});
        setDec(r, rcb::RCB_IMPORTO, netta);
        pds::setLettera(r, rcb::RCB_BLOCCATA, 1);
    };
    // What the development leaves on the payslip's records: the ceilings, the accruals the
    // supplement carries.
    auto riporta = [&] {
        if (datiNuovoConguaglio != nullptr) {
            sbCopiaMassimaliCig(datiNuovoConguaglio, lavoro.data(), 1, 1);
            for (int k = 0; k < 4; ++k)
                pds::setDec(datiNuovoConguaglio, ab::AB_NC_DEDUZIONI,
                            pds::dec(lavoro.data(), ab::AB_NC_DEDUZIONI, k), k);
        }
        if (altriDati != nullptr)
            for (int k = 0; k < 4; ++k)
                pds::setDec(altriDati, ab::AB_DETRAZIONE_RATEI,
                            pds::dec(altri.data(), ab::AB_DETRAZIONE_RATEI, k), k);
    };
    const bool conEvento =
        eventoCausale(azienda, causale, copiaBusta.data(), ctx->recordRBuste, evento.data());
    const bool conMeseRiferimento = conEvento &&
                                    pds::intero(evento.data(), ec::EC_MESE_RIFERIMENTO_CIG) != 0 &&
                                    pds::intero(evento.data(), ec::EC_ANNO_RIFERIMENTO_CIG) != 0;
    // 1. The row the host's entry window is editing: valued from its stored record.
    if (ctx->integrazioneSalariale.rigaInImmissione == n + 1 &&
        fnLeggiRecordCigsol(percorso, causale, 0, copiaBusta.data(), cigsol.data()) == 1) {
        if (leggiTabellaGenerale(generale.data())) {
            if (!conMeseRiferimento)
                sbRateiInDetrazioneCig(ctx, anagrafica, ditta, cigsol.data(), generale.data(),
                                       lavoro.data(), altri.data(), n);
            riporta();
        }
        scriviRiga();
        return 1;
    }
    // 2. The tables and the reference pay of the context's reference month.
    if (!leggiTabellaGenerale(generale.data())) return 0;
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    if (leggiFondo(azienda, ditta, copiaBusta.data(), fondo.data()) < 0) return 0;
    std::vector<char> calendario(LUNGHEZZA_CALENDARIO, '\0');
    if (fnLeggiCalendarioAnnoMese(ctx, calendario.data(), ctx->annoRiferimento,
                                  ctx->meseRiferimento) == 0) {
        std::vector<char> copia = lavoro;
        char riposi[7] = {};
        if (fnOreLavorabiliPeriodoCig(ctx, calendario.data(), ditta, anagrafica, copiaBusta.data(),
                                      copia.data(), pds::posto(copia.data(), ab::AB_NC_ORE), riposi,
                                      1) == ORE_PART_TIME_NON_DISPONIBILE)
            return ORE_PART_TIME_NON_DISPONIBILE;
        if (sbRetribuzioneRiferimentoCig(ctx, calendario.data(), ditta, anagrafica,
                                         copiaBusta.data(), copia.data(), 1) != 0)
            return 0;
        // A building pay this engine cannot work out yet stops the payslip (its message was
        // shown): a supplement on a reference pay without it would be too low.
        const int edile =
            sbRetribuzioneRiferimentoEdili(ctx, ditta, anagrafica, copiaBusta.data(), copia.data());
        if (edile == ORE_PART_TIME_NON_DISPONIBILE) return ORE_PART_TIME_NON_DISPONIBILE;
        if (edile < 0) return 0;
        std::memcpy(pds::posto(lavoro.data(), ab::AB_NC_RETRIBUZIONE_TEORICA),
                    pds::posto(copia.data(), ab::AB_NC_RETRIBUZIONE_TEORICA), 7);
    }
    // 3. The row's record.
    if (fnLeggiRecordCigsol(percorso, causale, 0, copiaBusta.data(), cigsol.data()) != 1) return 0;
    std::memcpy(pds::posto(cigsol.data(), cs::CS_ORE), pds::posto(r, rcb::RCB_ORE), 7);
    pds::setIntero(cigsol.data(), cs::CS_ANNO_RIFERIMENTO, 0);
    pds::setIntero(cigsol.data(), cs::CS_MESE_RIFERIMENTO, 0);
    int meseRif = ctx->meseRiferimento, annoRif = ctx->annoRiferimento;
    int importoFisso = pds::lettera(copiaBusta.data(), bu::BU_PART_TIME) == 'P' ? 1 : 0;
    std::vector<char> copiaLavoro = lavoro;
    if (conEvento) {
        // 4. The ceilings of the event's link.
        char evcigbs[LUNGHEZZA_PERCORSO] = {};
        std::vector<char> legame(DIMENSIONE_RECORD, '\0');
        if (fnPathArchivioEvCigBs(0, evcigbs) > 0 &&
            fnLeggiRecordEvCigBs(evcigbs, copiaBusta.data(), causale, legame.data()) == 1) {
            const std::string_view codice = codiceCigsol(cigsol.data());
            if (!solidarieta(codice) ||
                pds::lettera(evento.data(), ec::EC_SISTEMA_MARZO_2017) == 'X') {
                const char flagFondo[2] = {pds::lettera(cigsol.data(), cs::CS_FLAG_FONDO), '\0'};
                const char flagUnico[2] = {pds::lettera(legame.data(), eb::EB_MASSIMALE_UNICO),
                                           '\0'};
                fnCaricaMassimaliCig(ctx, copiaLavoro.data(), flagFondo, flagUnico);
                sbCopiaMassimaliCig(lavoro.data(), copiaLavoro.data(), 1, 1);
            }
            setDec(cigsol.data(), cs::CS_MASSIMALE_EVENTO, dec(legame.data(), eb::EB_MASSIMALE));
        }
        // 5. The reference month: the event's, or that of the event's first day.
        int meseEvento = 0, annoEvento = 0;
        if (conMeseRiferimento) {
            meseEvento = pds::intero(evento.data(), ec::EC_MESE_RIFERIMENTO_CIG);
            annoEvento = pds::intero(evento.data(), ec::EC_ANNO_RIFERIMENTO_CIG);
        }
        const int primo = pds::data(cigsol.data(), cs::CS_DAL);
        if (primo != 0) {
            const core::DataCivile d = core::dataDaNumero(primo);
            if (d.mese != ctx->meseRiferimento || d.anno != ctx->annoRiferimento) {
                meseEvento = d.mese;
                annoEvento = d.anno;
            }
        }
        if (meseEvento != 0 && annoEvento != 0) {
            meseRif = meseEvento;
            annoRif = annoEvento;
            // 6. The reference payslip: the person's base payslips of that month.
            BustaRiferimento rif;
            cercaBustaRiferimento(anagrafica, meseRif, annoRif, rif);
            if (rif.trovata) {
                copiaBusta = rif.busta;
                importoFisso = pds::lettera(copiaBusta.data(), bu::BU_PART_TIME) == 'P' ? 1 : 0;
                pds::setIntero(cigsol.data(), cs::CS_MESE_RIFERIMENTO, meseRif);
                pds::setIntero(cigsol.data(), cs::CS_ANNO_RIFERIMENTO, annoRif);
                if (pds::lettera(ditta, dt::DT_ORARIO_CALCOLATO) == 'S') {
                    if (--meseRif == 0) {
                        meseRif = 12;
                        --annoRif;
                    }
                }
                // The reference month's figures; the ceilings stay the payslip's where the
                // reference payslip has none.
                const bool conTabella =
                    !dec(rif.lavoro.data(), ab::AB_NC_SOGLIA_MASSIMALE_CIG).zero();
                const bool conFondoRif =
                    !dec(rif.lavoro.data(), ab::AB_NC_FONDO_PRIMA_SOGLIA).zero();
                for (const pds::Campo* campo :
                     {&ab::AB_NC_TIPO_RETRIBUZIONE, &ab::AB_NC_DIVISORE_GIORNALIERO,
                      &ab::AB_NC_GIORNI_FUORI_RAPPORTO, &ab::AB_NC_ORE_CONTRATTO,
                      &ab::AB_NC_PERCENTUALE_PART_TIME, &ab::AB_NC_MENSILITA, &ab::AB_NC_ORE,
                      &ab::AB_NC_SECONDA_PERCENTUALE, &ab::AB_NC_RETRIBUZIONE_TEORICA,
                      &ab::AB_NC_RIDUCI_ALIQUOTA_FONDO, &ab::AB_TIPO_PART_TIME})
                    pds::copia(lavoro.data(), rif.lavoro.data(), *campo);
                sbCopiaMassimaliCig(lavoro.data(), rif.lavoro.data(), conTabella ? 1 : 0,
                                    conFondoRif ? 1 : 0);
            }
        }
    }
    // 7. Days of the reference month and of the employment in it.
    const int giorniPrima = pds::intero(cigsol.data(), cs::CS_GIORNI_PERIODO);
    const int lavoratiPrima = pds::intero(cigsol.data(), cs::CS_GIORNI_LAVORATI);
    int giorni = 0, lavorati = 0;
    if (pds::lettera(cigsol.data(), cs::CS_TREDICI_MENSILITA) != 'S') {
        giorni = core::giorniNelMese(annoRif, meseRif);
        const core::DataCivile fine =
            core::dataDaNumero(pds::data(copiaBusta.data(), bu::BU_DATA_CESSAZIONE));
        const core::DataCivile inizio =
            core::dataDaNumero(pds::data(copiaBusta.data(), bu::BU_DATA_ASSUNZIONE));
        lavorati = (fine.anno == annoRif && fine.mese == meseRif) ? fine.giorno : giorni;
        if (inizio.anno == annoRif && inizio.mese == meseRif) lavorati -= inizio.giorno - 1;
    }
    pds::setIntero(cigsol.data(), cs::CS_GIORNI_PERIODO, giorni);
    pds::setIntero(cigsol.data(), cs::CS_GIORNI_LAVORATI, lavorati);
    if (giorni != giorniPrima || lavorati != lavoratiPrima)
        pds::setLettera(cigsol.data(), cs::CS_MANUALE, ' ');
    // 8. The item.
    fnNuovaCig_SviluppoCausale_Ricalcola2(azienda, anagrafica, copiaBusta.data(), lavoro.data(),
                                          ctx->recordRBuste, cigsol.data(), nullptr, nullptr,
                                          importoFisso, meseRif, annoRif);
    // 9. The accruals, and the record written back.
    if (!conMeseRiferimento)
        sbRateiInDetrazioneCig(ctx, anagrafica, ditta, cigsol.data(), generale.data(),
                               lavoro.data(), altri.data(), n);
    sbScriviRecordCigsol(ctx, percorso, cigsol.data());
    riporta();
    // 10. The row.
    scriviRiga();
    return 1;
}

int sbNuovaCig_RegistraCausale(CalcoloBustaContext* ctx, int n, char* busta,
                               char* datiNuovoConguaglio, char sviluppo, int primoGiorno,
                               int ultimoGiorno, const char* massimaleEvento, char manuale,
                               const char* flagFondo, int tipo, const char* flagMassimaleUnico) {
    const char* r = riga(ctx, n);
    const int causale = codiceRiga(ctx, n);
    // 1. The row's former record goes.
    char percorso[LUNGHEZZA_PERCORSO] = {};
    if (fnNuovaCig_SetPathArc(0, percorso) <= 0) return 0;
    std::vector<char> vecchio(LUNGHEZZA_RECORD_CIGSOL, '\0');
    const bool esisteva = fnLeggiRecordCigsol(percorso, causale, 0, busta, vecchio.data()) == 1;
    if (esisteva)
        fnCancellaRecordCigsolBusta(ctx, percorso, causale, busta, datiNuovoConguaglio, nullptr,
                                    nullptr);
    // 2.
    if (sviluppo != 'S' && manuale != 'X') return 0;
    pds::Record nuovo(cs::tracciato);
    char* c = nuovo.dati();
    sbChiaveCigsol(busta, c);
    pds::setIntero(c, cs::CS_CAUSALE, causale);
    // 3. The values fixed by hand survive.
    if (esisteva && pds::lettera(vecchio.data(), cs::CS_MANUALE) == 'X') {
        for (const pds::Campo* campo : {&cs::CS_RETRIBUZIONE, &cs::CS_DIVISORE,
                                        &cs::CS_GIORNI_PERIODO, &cs::CS_GIORNI_LAVORATI})
            pds::copia(c, vecchio.data(), *campo);
        pds::setLettera(c, cs::CS_MANUALE, 'X');
    }
    // 4.
    static const char* const tipi[] = {"CIGOR ", "CIGST ", "CIGOS ", "CIGSS ", "CIGDE "};
    if (tipo >= 1 && tipo <= 5)
        pds::setTesto(c, cs::CS_PERSONALIZZAZIONE, tipi[tipo - 1]);
    else if (tipo == 0)
        std::memcpy(pds::posto(c, cs::CS_PERSONALIZZAZIONE),
                    pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), 6);
    else
        pds::setTesto(c, cs::CS_PERSONALIZZAZIONE, "      ");
    pds::setData(c, cs::CS_DAL, primoGiorno);
    pds::setData(c, cs::CS_AL, ultimoGiorno);
    // 5. The family-allowance days of the item, within the payslip's 26.
    if (fnBustaReleaseCorrente(busta) == 1) {
        sbCalcolaGiorniAssegniCig(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta, c);
        int giorni = pds::intero(c, cs::CS_GIORNI_EVENTO);
        int16_t altri = 0;
        fnNuovaCig_GiorniAssegniCigFigAltriEventi(0, busta, c, &altri, 0);
        if (giorni + altri > GIORNI_ASSEGNI_MASSIMI)
            giorni = std::max(0, GIORNI_ASSEGNI_MASSIMI - altri);
        const int giorniBusta = pds::intero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI);
        if (fnDipendenteConImportoFisso(ctx) != 0 &&
            pds::intero(ctx->recordDitta, dt::DT_MODO_GIORNI_ASSEGNI) != 2 && giorniBusta != 0)
            giorni = std::min(giorni, giorniBusta);
        pds::setIntero(c, cs::CS_GIORNI_EVENTO, giorni);
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, std::max(0, giorniBusta - giorni));
    }
    // 6.
    std::memcpy(pds::posto(c, cs::CS_ORE), pds::posto(r, rcb::RCB_ORE), 7);
    if (massimaleEvento != nullptr)
        std::memcpy(pds::posto(c, cs::CS_MASSIMALE_EVENTO), massimaleEvento, 7);
    pds::setLettera(c, cs::CS_FLAG_FONDO, flagFondo != nullptr ? flagFondo[0] : 'N');
    pds::setLettera(c, cs::CS_TREDICI_MENSILITA, 'N');
    // 7.
    sbScriviRecordCigsol(ctx, percorso, c);
    const std::string_view codice = codiceCigsol(c);
    if (!(solidarieta(codice) && manuale != 'X'))
        fnCaricaMassimaliCig(ctx, datiNuovoConguaglio, flagFondo, flagMassimaleUnico);
    return 1;
}

int fnArrotondaQuantitaCig(int causale, const char* personalizzazione, char* quantita) {
    bool cig = causale < 1;
    if (!cig) {
        if (personalizzazione != nullptr) {
            cig = fnIsCausaleCIG(personalizzazione) != 0;
        } else {
            std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
            if (labor::svc4::LeggiArchivioLire_Euro(causale, 0, ' ', ARCHIVIO_CAUSA,
                                                    definizione.data(), 0) == 1) {
                char codice[7] = {};
                std::memcpy(codice, pds::posto(definizione.data(), ca::CA_CLASSE), 6);
                cig = fnIsCausaleCIG(codice) != 0;
            }
        }
    }
    if (!cig) return 0;
    base::KalArrot(quantita, 0, 2, 7, 3, '*');
    return 1;
}

}  // namespace kal::payslip
