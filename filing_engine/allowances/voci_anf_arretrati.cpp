#include "filing_engine/allowances/voci_anf_arretrati.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "filing_engine/allowances/arretrati_bus_anfp.hpp"
#include "filing_engine/allowances/esposizione_anf.hpp"
#include "filing_engine/allowances/identificativo_anf.hpp"
#include "filing_engine/allowances/quota_anf_cig.hpp"
#include "filing_engine/allowances/voce_anf.hpp"
#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
using core::Dec;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_CAUSA = 2048;
constexpr int PERIODO_VOCI_DA_CAUSALI = 2019 * 12 + 7;

// Payslip.
constexpr int BU_ANNO = 1;
constexpr int BU_MESE = 5;
constexpr int BU_ASSEGNO_1 = 440;
constexpr int BU_ASSEGNO_2 = 859;
// New-adjustment data: the months of the allowance year with arrears (bit 0 July ... 11 June).
constexpr int NC_MASCHERA_MESI = 1447;
// S data: arrears of calendar month m at 565 + 7m, the other applicant's part at 754 + 7m.
constexpr int SB_ARRETRATI = 565;
constexpr int SB_ALTRO_RICHIEDENTE = 754;
// Pay-item record and definition.
constexpr int CB_CODICE = 10;
constexpr int CB_PRIMO_IMPORTO = 690;
constexpr int CB_IMPORTO = 970;
constexpr int CA_CODICE_DICHIARAZIONE = pds::causa::CA_CODICE_DM10.offset;
constexpr int CA_MESE_RIFERIMENTO = 261;
constexpr int CA_ANNO_RIFERIMENTO = 263;
// Supplementary master and worker key.
constexpr int SU_RICHIEDENTE = 2017;
constexpr int CHIAVE_LAVORATORE = 16;

Dec positivo(Dec d) {
    return d.segno() < 0 ? -d : d;
}
Dec decimale(const char* r, int o) {
    return Dec::carica(r + o, LD);
}
bool vuoto(const char* testo) {
    for (int k = 0; k < LUNGHEZZA_IDENTIFICATIVO_ANF; ++k)
        if (testo[k] != ' ' && testo[k] != '\0') return false;
    return true;
}

// The month and year of reference of bit `k` of the mask of a payslip of `mese`/`anno`: the
// allowance year starts in July.
void meseDelBit(int k, int mese, int anno, int* meseRif, int* annoRif) {
    *meseRif = (k + 6) % 12 + 1;
    const int inizioAnnoAssegno = mese >= 7 ? anno : anno - 1;
    *annoRif = k <= 5 ? inizioAnnoAssegno : inizioAnnoAssegno + 1;
}

// The "ANFCON" amount of the payslip's pay items, sign dropped.
Dec importoANFCON(const char* causali) {
    char importo[LD];
    Dec{}.salva(importo, LD);
    if (causali != nullptr) lf::fnLAVLeggiImportoCausaleW32(causali, importo, "ANFCON", 0);
    return positivo(Dec::carica(importo, LD));
}

// The state of one payslip's items: the parameters, the worker and the last filing's result.
struct VociPayslip {
    const char* parametri;
    const char* supplementari;
    const char* busta;
    const char* mtele;
    const char* recordAzienda = nullptr;
    const char* causali = nullptr;
    int esito = 0;
    std::vector<char> voce = std::vector<char>(LUNGHEZZA_VOCE_INFORMATIVA, '\0');

    const char* codiceLavoratore() const { return mtele + CHIAVE_LAVORATORE; }
    int annoDenuncia() const { return annoParametri(parametri); }
    int meseDenuncia() const { return meseParametri(parametri); }

    // A new item in `voce`; false when the record cannot be cleared.
    bool prepara(const char* codice, int mese, int anno, Dec importo) {
        return fnPreparaVoceANF(voce.data(), codice, mese, anno, importo) == 1;
    }
    void richiedente(int mese, int anno) {
        sbImpostaIdentificativoANF(mese, anno, supplementari, mtele, voce.data());
    }
    void identificativo(const char* codice) { sbImpostaIdentificativoVoceANF(voce.data(), codice); }
    Dec importo() const { return fnImportoVoceANF(voce.data()); }
    void importo(Dec valore) { sbImpostaImportoVoceANF(voce.data(), valore); }
    void registra() {
        esito = fnRegistraVoceANF(parametri, voce.data(), mtele, RiconciliazioneANF::DaLuglio2020);
    }
    void contributo(const char* codice, Dec valore) {
        sbPostaContributoANF(parametri, mtele, busta, codice, valore);
    }
    // The item split with the other applicant's part `altro`: the part first with the item's
    // identifier, then the rest with the worker code. With `quotaCig` the rest first loses the
    // wage-supplement share of the payslips of its month of reference (from 2021).
    void registraConAltroRichiedente(Dec altro, bool quotaCig = false) {
        if (!altro.zero() && importo() > altro) {
            const Dec totale = importo();
            importo(altro);
            registra();
            identificativo(codiceLavoratore());
            importo(totale - altro);
        }
        const int annoRif = core::caricaInt16(voce.data() + 270);
        if (quotaCig && !importo().zero() && annoRif >= 2021) {
            char campo[LD];
            importo().salva(campo, LD);
            sbQuotaANFCigMese(parametri, recordAzienda, mtele, core::caricaInt16(busta + 3),
                              annoRif, core::caricaInt16(voce.data() + 231), campo);
            importo(Dec::carica(campo, LD));
        }
        if (!importo().zero()) registra();
    }
    // The wage-supplement share of the current allowance, from July 2020.
    Dec quotaCigCorrente(Dec corrente) {
        if (corrente.segno() <= 0 ||
            fnNuovaEsposizioneANF_DaLuglio2020(annoDenuncia(), meseDenuncia(), nullptr) != 1)
            return corrente;
        char campo[LD];
        corrente.salva(campo, LD);
        sbQuotaANFCigFondoBusta(parametri, recordAzienda, busta, causali, mtele, annoDenuncia(),
                                meseDenuncia(), campo);
        return Dec::carica(campo, LD);
    }
};

// The applicant code of the master held, or the worker code when blank.
const char* richiedenteOLavoratore(const VociPayslip& v) {
    const char* codice = v.supplementari + SU_RICHIEDENTE;
    return vuoto(codice) ? v.codiceLavoratore() : codice;
}

// The current allowance of the payslip less the "ANFCON" part, and the "ANFCON" item; both
// posted (the current item first, when above zero). The current item takes the worker code
// instead of `identificativo` when the "ANFCON" amount is not zero.
void voceCorrenteEANFCON(VociPayslip& v, Dec anfcon, const char* identificativo) {
    const int mese = v.meseDenuncia(), anno = v.annoDenuncia();
    std::vector<char> voceAnfcon;
    if (!anfcon.zero() && v.prepara("0035", mese, anno, anfcon)) {
        v.identificativo(identificativo);
        voceAnfcon = v.voce;
    }
    const Dec assegno = decimale(v.busta, BU_ASSEGNO_1) + decimale(v.busta, BU_ASSEGNO_2);
    if (!assegno.zero() && v.prepara("0035", mese, anno, assegno - anfcon)) {
        v.identificativo(anfcon.zero() ? identificativo : v.codiceLavoratore());
        v.importo(v.quotaCigCorrente(v.importo()));
        if (v.importo().segno() > 0) v.registra();
    }
    if (!voceAnfcon.empty()) {
        v.voce = voceAnfcon;
        v.registra();
    }
}

}  // namespace

int fnVociANFDaCausali(const char* parametri, const char* supplementari, const char* busta,
                       const char* causali, const char* chiaveLavoratore) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr ||
        causali == nullptr || chiaveLavoratore == nullptr)
        return 0;
    if (annoParametri(parametri) * 12 + meseParametri(parametri) < PERIODO_VOCI_DA_CAUSALI)
        return 0;
    VociPayslip v{parametri, supplementari, busta, chiaveLavoratore};
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int voce = core::caricaInt16(causali + CB_CODICE + 2 * i);
        if (voce == 0) break;
        if (fnLeggiCausa(voce, causa.data()) != 1) continue;
        const char* codice = causa.data() + CA_CODICE_DICHIARAZIONE;
        const int mese = core::caricaInt16(causa.data() + CA_MESE_RIFERIMENTO);
        const int anno = core::caricaInt16(causa.data() + CA_ANNO_RIFERIMENTO);
        if (fnIsCodiceNuovoANF(codice) != 1 ||
            decimale(causali, CB_PRIMO_IMPORTO + LD * i).zero() || mese == 0 || anno == 0)
            continue;
        if (!v.prepara(codice, mese, anno, positivo(decimale(causali, CB_IMPORTO + LD * i))))
            continue;
        if (std::memcmp(codice, "L019", 4) == 0 || std::memcmp(codice, "L020", 4) == 0)
            v.identificativo("N               ");
        else
            v.richiedente(mese, anno);
        v.registra();
        if (v.esito < 1) return v.esito;
    }
    return v.esito;
}

int fnVociANFArretratiMese(const char* parametri, const char* recordAzienda,
                           const char* supplementari, const char* busta, const char* mtele,
                           char* teleR, const char* nuovoConguaglio, const char* sbuste,
                           const char* causali) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr || mtele == nullptr)
        return 0;
    VociPayslip v{parametri, supplementari, busta, mtele, recordAzienda, causali};
    const int meseBusta = core::caricaInt16(busta + BU_MESE);
    const int annoBusta = core::caricaInt16(busta + BU_ANNO);
    const int maschera =
        nuovoConguaglio != nullptr ? core::caricaInt16(nuovoConguaglio + NC_MASCHERA_MESI) : 0;
    Dec totale;
    for (int k = 0; k < 12 && sbuste != nullptr; ++k) {
        if ((maschera & (1 << k)) == 0) continue;
        int meseRif = 0, annoRif = 0;
        meseDelBit(k, meseBusta, annoBusta, &meseRif, &annoRif);
        const Dec arretrato = decimale(sbuste, SB_ARRETRATI + LD * meseRif);
        if (arretrato.zero() || !v.prepara("L036", meseRif, annoRif, arretrato)) continue;
        v.richiedente(meseRif, annoRif);
        v.registra();
        totale += arretrato;
    }
    const int mese = v.meseDenuncia(), anno = v.annoDenuncia();
    Dec corrente = decimale(busta, BU_ASSEGNO_1) + decimale(busta, BU_ASSEGNO_2);
    if (totale.segno() > 0) {
        // The arrears paid with the month's allowance are taken off the current item and
        // declared as contributions.
        corrente = std::max(corrente - totale, Dec{});
        const int azienda = aziendaParametri(parametri);
        if (teleR != nullptr) fnAccessoRecordTeleR(azienda, mtele, teleR, mtele[1], ACCESSO_SCRIVI);
        v.contributo("L036", totale);
        auto storno = std::make_unique<VoceDM10>();
        sbInizializzaVoceDM10(storno.get(), parametri, mtele);
        std::memcpy(storno->Codice, "35  ", 4);
        (-totale).salva(storno->Importo, LD);
        sbImpostaGiorniImportoVoce(storno.get(), busta);
        core::salvaInt16(storno->Testo, 1);
        if (fnRegistraCodicePostato(storno->Codice) == 0) storno->NumeroLavoratori = 1;
        fnPostaVoceDM10(storno.get());
        if (teleR != nullptr) fnAccessoRecordTeleR(azienda, mtele, teleR, mtele[1], ACCESSO_LEGGI);
    }
    corrente = v.quotaCigCorrente(corrente);
    if (!corrente.zero() && v.prepara("0035", mese, anno, corrente)) {
        v.richiedente(mese, anno);
        v.registra();
    }
    return v.esito;
}

int fnVociANFArretratiMeseDM10(const char* parametri, const char* recordAzienda,
                               const char* supplementari, const char* busta, const char* mtele,
                               char* teleR, const char* nuovoConguaglio, const char* sbuste,
                               const char* causali) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr || mtele == nullptr)
        return 0;
    VociPayslip v{parametri, supplementari, busta, mtele, recordAzienda, causali};
    const Dec anfcon = importoANFCON(causali);
    const int maschera =
        nuovoConguaglio != nullptr ? core::caricaInt16(nuovoConguaglio + NC_MASCHERA_MESI) : 0;
    if (decimale(busta, BU_ASSEGNO_1).zero() && decimale(busta, BU_ASSEGNO_2).zero() &&
        anfcon.zero() && maschera == 0)
        return 0;
    const int meseBusta = core::caricaInt16(busta + BU_MESE);
    const int annoBusta = core::caricaInt16(busta + BU_ANNO);
    for (int k = 0; k < 12 && sbuste != nullptr; ++k) {
        if ((maschera & (1 << k)) == 0) continue;
        int meseRif = 0, annoRif = 0;
        meseDelBit(k, meseBusta, annoBusta, &meseRif, &annoRif);
        const Dec arretrato = decimale(sbuste, SB_ARRETRATI + LD * meseRif);
        if (arretrato.zero()) continue;
        const char* codice = arretrato.segno() < 0 ? "F110" : "L036";
        v.contributo(codice, positivo(arretrato));
        if (!v.prepara(codice, meseRif, annoRif, positivo(arretrato))) continue;
        v.identificativo(richiedenteOLavoratore(v));
        v.registraConAltroRichiedente(
            positivo(decimale(sbuste, SB_ALTRO_RICHIEDENTE + LD * meseRif)));
    }
    voceCorrenteEANFCON(v, anfcon, richiedenteOLavoratore(v));
    return v.esito;
}

int fnVociANFArretratiBusAnfp(const char* parametri, const char* recordAzienda,
                              const char* supplementari, const char* busta, const char* mtele,
                              char* teleR, const char* causali) {
    if (parametri == nullptr || supplementari == nullptr || busta == nullptr || mtele == nullptr)
        return 0;
    VociPayslip v{parametri, supplementari, busta, mtele, recordAzienda, causali};
    const Dec anfcon = importoANFCON(causali);
    std::vector<std::string> arretrati;
    if (fnLeggiBusAnfpBusta(aziendaParametri(parametri), busta, arretrati) != 0) arretrati.clear();
    for (const std::string& r : arretrati) {
        if (r[BA_NON_DICHIARARE] == 'S') continue;
        Dec importo = decimale(r.data(), BA_IMPORTO);
        const Dec recuperato = decimale(r.data(), BA_IMPORTO_RECUPERATO);
        if (r[BA_SOTTRAI_RECUPERO] == 'S' && !recuperato.zero())
            importo = std::max(importo - recuperato, Dec{});
        if (importo.zero()) continue;
        const char* codice = importo.segno() < 0 ? "F110" : "L036";
        v.contributo(codice, positivo(importo));
        const int meseRif = core::caricaInt16(r.data() + BA_MESE_RIFERIMENTO);
        const int annoRif = core::caricaInt16(r.data() + BA_ANNO_RIFERIMENTO);
        if (!v.prepara(codice, meseRif, annoRif, positivo(importo))) continue;
        v.richiedente(meseRif, annoRif);
        v.registraConAltroRichiedente(positivo(decimale(r.data(), BA_ALTRO_RICHIEDENTE)), true);
    }
    // The applicant of the declaration month.
    const int mese = v.meseDenuncia(), anno = v.annoDenuncia();
    std::vector<char> identificativo(LUNGHEZZA_VOCE_INFORMATIVA, ' ');
    sbImpostaIdentificativoANF(mese, anno, supplementari, mtele, identificativo.data());
    voceCorrenteEANFCON(v, anfcon, identificativo.data() + 458);
    return v.esito;
}

}  // namespace kal::filing
