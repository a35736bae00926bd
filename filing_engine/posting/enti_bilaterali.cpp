#include "filing_engine/posting/enti_bilaterali.hpp"

#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/accumulo_enti.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/cig_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/fondi_integrativi.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/tele_ril_busta.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/enbilbus.hpp"
#include "platform/descriptors/pag/tabebi.hpp"
#include "platform/descriptors/pag/tcoass.hpp"
#include "platform/descriptors/pag/tcosol.hpp"
#include "platform/labor/enti_bilaterali.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace en = pds::enbilbus;
namespace eb = pds::tabebi;
namespace ta = pds::tcoass;
namespace ts = pds::tcosol;

using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DECIMALE = 7;
constexpr int NUMERO_VOCI_ENTE = 5;

constexpr int CODICE_TABELLA_ALIQUOTE = 65;
constexpr int CODICE_TABELLA_ENTI = 69;
constexpr int CODICE_TABELLA_ASSISTENZA = 65;

bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
bool inElenco(const char* codice, std::initializer_list<std::string_view> elenco) {
    const std::string_view c(codice, 4);
    for (std::string_view e : elenco)
        if (c == e) return true;
    return false;
}

bool inSpan(const char* codice, std::span<const std::string_view> elenco) {
    const std::string_view c(codice, 4);
    for (std::string_view e : elenco)
        if (c == e) return true;
    return false;
}

bool leggiAliquota(int chiave, char* tcosol) {
    return chiave != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(chiave, 0, CODICE_TABELLA_ALIQUOTE,
                                               "/usr/pag/base/tcosol", tcosol, 1) == 1;
}
bool leggiTabebi(const char* riga, char* tabebi) {
    const int chiave = pds::intero(riga, en::EN_CODICE_ENTE);
    return chiave != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(chiave, 0, CODICE_TABELLA_ENTI,
                                               "/usr/pag/base/tabebi", tabebi, 1) == 1;
}
bool leggiTcoass(const char* nuovoConguaglio, char* tcoass) {
    const int chiave = pds::intero(nuovoConguaglio, ab::AB_CHIAVE_TCOASS);
    return chiave != 0 &&
           labor::svc4::LeggiArchivioLire_Euro(chiave, 0, CODICE_TABELLA_ASSISTENZA,
                                               "/usr/pag/base/tcoass", tcoass, 1) == 1;
}

void salva(char* campo, Dec valore) {
    valore.salva(campo, LUNGHEZZA_DECIMALE);
}

// A "9003" item of the body code with only its reference amount.
void postaItem9003(const char* parametri, const char* mtele, int mese, int anno, const char* codice,
                   Dec riferimento) {
    char campo[LUNGHEZZA_DECIMALE];
    salva(campo, riferimento);
    sbPostaVoceSenzaQuadratura(parametri, mtele, mese, anno, "9003", codice, campo, nullptr,
                               nullptr, nullptr);
}

// The assistance items of a payslip as "9003" items of its month and year: the fixed part first
// (taken off the sum, which does not go below zero), then the rest of the sum.
void postaItemAssistenza(const char* parametri, const char* mtele, const char* busta,
                         const char* nuovoConguaglio, const char* tcoass, Dec quotaAggiunta) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    Dec somma = pds::dec(nuovoConguaglio, ab::AB_IMPONIBILE_ASSISTENZA) +
                pds::dec(nuovoConguaglio, ab::AB_ULTERIORE_ASSISTENZA);
    const char* codiceQuota = pds::posto(tcoass, ta::TA_CODICE_QUOTA_FISSA);
    const Dec quota = pds::dec(tcoass, ta::TA_QUOTA_FISSA);
    if (!bianco(codiceQuota, 4) && !quota.zero()) {
        const Dec fissa = quota + quotaAggiunta;
        postaItem9003(parametri, mtele, mese, anno, codiceQuota, fissa);
        somma = somma - fissa;
        if (somma.segno() < 0) somma = Dec();
    }
    if (!somma.zero())
        postaItem9003(parametri, mtele, mese, anno, pds::posto(tcoass, ta::TA_CODICE_ENTE), somma);
}

// The arrears of the 2010 bodies from the payslips of the two months before the month they
// entered the declaration: mode 1 the items of the payslips' body rows, mode 2 their assistance
// items.
constexpr int ARRETRATI_RIGHE = 1;
constexpr int ARRETRATI_ASSISTENZA = 2;
struct ArretratiEnti {
    const char* parametri;
    const char* mtele;
    std::span<const std::string_view> codici;
    int modo;
    const char* busta = nullptr;
};
constexpr std::string_view ENTI_SETTEMBRE_2010[] = {"EBNA", "VITA"};
constexpr std::string_view ENTI_NOVEMBRE_2010[] = {"CIFE", "EBUC", "EST1"};

// The body items of an arrears payslip's row whose code is one of the step's, with that
// payslip's month and year.
int fnRigaArretratiEnti2010(char* riga, void* dati) {
    const auto* contesto = static_cast<const ArretratiEnti*>(dati);
    std::vector<char> tabebi(LUNGHEZZA_RECORD, 0);
    if (!leggiTabebi(riga, tabebi.data())) return labor::bilaterali::VISITA_PROSEGUI;
    char accumulo[NUMERO_VOCI_ENTE * LUNGHEZZA_VOCE_ENTE];
    sbAzzeraAccumuloEnti(accumulo, NUMERO_VOCI_ENTE);
    for (int i = 0; i < NUMERO_VOCI_ENTE; ++i) {
        const char* codice = pds::posto(tabebi.data(), eb::EB_CODICE_ITEM, i);
        if (pds::lettera(tabebi, eb::EB_DICHIARA_ITEM, i) != 'S' || bianco(codice, 4) ||
            !inSpan(codice, contesto->codici))
            continue;
        const Dec totale =
            pds::dec(riga, en::EN_QUOTA_AZIENDA, i) + pds::dec(riga, en::EN_QUOTA_DIPENDENTE, i);
        if (totale.zero()) continue;
        char campo[LUNGHEZZA_DECIMALE];
        salva(campo, totale);
        sbAccumulaVoceEnte(accumulo, NUMERO_VOCI_ENTE, pds::lettera(tabebi, eb::EB_PARTE_ITEM),
                           codice, pds::posto(riga, en::EN_IMPONIBILE), campo,
                           pds::posto(riga, en::EN_ARRETRATI));
    }
    sbPostaAccumuloEnti9003(accumulo, NUMERO_VOCI_ENTE, contesto->parametri, contesto->mtele,
                            pds::intero(contesto->busta, bu::BU_MESE),
                            pds::intero(contesto->busta, bu::BU_ANNO));
    return labor::bilaterali::VISITA_PROSEGUI;
}

// The request for the body rows of a payslip of the company; `ente` 0 asks for every body.
labor::bilaterali::StrutturaENBILBUS richiestaRighe(const char* busta, int azienda, int ente) {
    labor::bilaterali::StrutturaENBILBUS richiesta;
    labor::bilaterali::sbInizializzaStrutturaENBILBUS_W32(&richiesta);
    richiesta.TipoRecord = pds::lettera(busta, bu::BU_TIPO);
    richiesta.Anno = pds::intero(busta, bu::BU_ANNO);
    richiesta.Dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    richiesta.Mese = pds::intero(busta, bu::BU_MESE);
    richiesta.Genere = pds::lettera(busta, bu::BU_GENERE);
    richiesta.Numero = pds::intero(busta, bu::BU_NUMERO);
    richiesta.Ditta = azienda;
    richiesta.CodiceEnte = ente;
    richiesta.Busta = busta;
    return richiesta;
}

int fnBustaArretratiEnti2010(char* busta, void* dati) {
    auto* contesto = static_cast<ArretratiEnti*>(dati);
    std::vector<char> conguaglio(LUNGHEZZA_RECORD, 0);
    if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(),
                                                         labor::files::MODO_LEGGI, 0) != 0)
        return 1;
    if (contesto->modo == ARRETRATI_RIGHE) {
        contesto->busta = busta;
        const auto richiesta = richiestaRighe(busta, aziendaParametri(contesto->parametri), 0);
        labor::bilaterali::fnLetturaArchivioENBILBUS_W32(&richiesta, fnRigaArretratiEnti2010,
                                                         contesto);
        return 1;
    }
    std::vector<char> tcoass(LUNGHEZZA_RECORD, 0);
    if (!leggiTcoass(conguaglio.data(), tcoass.data())) return 1;
    const char* codice = pds::posto(tcoass.data(), ta::TA_CODICE_ENTE);
    if (pds::lettera(tcoass, ta::TA_DICHIARA_ITEM) != 'S' || bianco(codice, 4) ||
        !inSpan(codice, contesto->codici))
        return 1;
    postaItemAssistenza(contesto->parametri, contesto->mtele, busta, conguaglio.data(),
                        tcoass.data(), Dec());
    return 1;
}

void sbArretratiEnti2010(const char* parametri, const char* mtele, const char* busta, int modo) {
    if (annoParametri(parametri) != 2010) return;
    const int mese = meseParametri(parametri);
    if (mese != 9 && mese != 11) return;
    ArretratiEnti contesto{parametri, mtele, {}, modo};
    if (mese == 9)
        contesto.codici = ENTI_SETTEMBRE_2010;
    else
        contesto.codici = ENTI_NOVEMBRE_2010;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        2010, mese - 2, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, mese - 1, ' ', 0, 0,
        fnBustaArretratiEnti2010, &contesto);
}

// The posting of a code with its base and amount, the payslip's days and hours.
void postaCodice(const char* parametri, const char* mtele, const char* busta, const char* qualifica,
                 const char* codice, Dec base, Dec importo, bool contaLavoratore) {
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    salva(voce.Imponibile, base);
    salva(voce.Importo, importo);
    sbImpostaGiorniImportoVoce(&voce, busta);
    if (contaLavoratore) voce.NumeroLavoratori = 1;
    fnPostaVoceDM10(&voce);
    // A suspended worker's body contribution is also posted under the position's code.
    sbPostaContributoSospensioneCovid(parametri, mtele, busta, voce, false);
}

// What the row callbacks of a payslip's mapping share: the run, the payslip and its rebuilt
// qualification record; in a period scan also the body's table or rate record, and whether the
// 2010 arrears of the month are still to be declared.
struct ContestoRighe {
    const char* parametri;
    const char* mtele;
    const char* busta;
    const char* qualifica;
    const char* tabebi = nullptr;
    const char* tcosol = nullptr;
    bool arretratiDaPostare = false;
};

int fnEnteBilateraleRigaPeriodo(char* riga, void* dati) {
    const auto* contesto = static_cast<const ContestoRighe*>(dati);
    sbPostaCodiciEnteBilaterale(riga, contesto->parametri, contesto->mtele, contesto->busta,
                                contesto->tabebi, contesto->qualifica);
    return labor::bilaterali::VISITA_PROSEGUI;
}

int fnEnteBilateraleRigaTcosolPeriodo(char* riga, void* dati) {
    const auto* contesto = static_cast<const ContestoRighe*>(dati);
    sbPostaContributoEnteTcosol(riga, contesto->parametri, contesto->mtele, contesto->busta,
                                contesto->tcosol, contesto->qualifica);
    return labor::bilaterali::VISITA_PROSEGUI;
}

// The body rows of every payslip of the period (kinds 'A' and 'B'), of the one body, each with
// its payslip and rebuilt qualification record. An open error of the payslips ends the scan
// without a message.
void scansionaRighePeriodo(const char* parametri, const char* mtele, const char* busta,
                           int primoMese, int ultimoMese, int ente, const char* tabebi,
                           const char* tcosol, labor::bilaterali::VisitatoreENBILBUS visitatore) {
    const int azienda = aziendaParametri(parametri);
    fnScansionaBustePeriodo(
        busta, azienda, primoMese, ultimoMese, false,
        [&](const char* bustaPeriodo, const char* /*nuovoConguaglio*/, const char* qualifica) {
            ContestoRighe contesto{parametri, mtele, bustaPeriodo, qualifica, tabebi, tcosol};
            const auto richiesta = richiestaRighe(bustaPeriodo, azienda, ente);
            labor::bilaterali::fnLetturaArchivioENBILBUS_W32(&richiesta, visitatore, &contesto);
        });
}

// First pass over the payslip's rows: the body's DM10 codes, monthly or, on the month closing the
// body's period, those of every payslip of the period.
int fnEnteBilateraleRigaCodici(char* riga, void* dati) {
    const auto* contesto = static_cast<const ContestoRighe*>(dati);
    std::vector<char> tabebi(LUNGHEZZA_RECORD, 0);
    if (!leggiTabebi(riga, tabebi.data())) return labor::bilaterali::VISITA_PROSEGUI;
    const int periodicita = pds::intero(tabebi.data(), eb::EB_PERIODICITA);
    int primoMese = 0, mese = 0;
    if (fnPrimoMesePeriodoEnte(periodicita, pds::intero(riga, bu::BU_MESE), &primoMese, &mese) == 0)
        return labor::bilaterali::VISITA_PROSEGUI;
    if (periodicita == 1)
        sbPostaCodiciEnteBilaterale(riga, contesto->parametri, contesto->mtele, contesto->busta,
                                    tabebi.data(), contesto->qualifica);
    else if (fnBustaPostaPeriodo(contesto->busta, aziendaParametri(contesto->parametri)))
        sbPostaCodiciEntePeriodo(contesto->parametri, contesto->mtele, contesto->busta, primoMese,
                                 mese, tabebi.data());
    return labor::bilaterali::VISITA_PROSEGUI;
}

// Second pass: the 2010 arrears (once for the payslip), the body's "9003" items and its
// rate-record contribution, monthly or on a payment month for the period.
int fnEnteBilateraleRiga9003(char* riga, void* dati) {
    auto* contesto = static_cast<ContestoRighe*>(dati);
    if (contesto->arretratiDaPostare) {
        contesto->arretratiDaPostare = false;
        sbArretratiEnti2010(contesto->parametri, contesto->mtele, contesto->busta, ARRETRATI_RIGHE);
    }
    std::vector<char> tabebi(LUNGHEZZA_RECORD, 0);
    if (!leggiTabebi(riga, tabebi.data())) return labor::bilaterali::VISITA_PROSEGUI;
    sbPostaVociEnteRiga9003(riga, contesto->parametri, contesto->mtele, contesto->busta,
                            tabebi.data());
    std::vector<char> tcosol(LUNGHEZZA_RECORD, 0);
    if (!leggiAliquota(pds::intero(tabebi.data(), eb::EB_ALIQUOTA), tcosol.data()))
        return labor::bilaterali::VISITA_PROSEGUI;
    if (pds::lettera(tcosol, ts::TS_PERIODICITA) == '1')
        sbPostaContributoEnteTcosol(riga, contesto->parametri, contesto->mtele, contesto->busta,
                                    tcosol.data(), contesto->qualifica);
    else if (fnBustaPostaPeriodo(contesto->busta, aziendaParametri(contesto->parametri)))
        sbPostaContributoEnteTcosolPeriodo(contesto->parametri, contesto->mtele, contesto->busta,
                                           tcosol.data(), pds::intero(riga, en::EN_CODICE_ENTE));
    return labor::bilaterali::VISITA_PROSEGUI;
}

}  // namespace

int fnPrimoMesePeriodoEnte(int periodicita, int mese, int* primoMese, int* meseOut) {
    switch (periodicita) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 6:
        case 12:
            break;
        default:
            return 0;
    }
    if (mese < 1 || mese > 12 || mese % periodicita != 0) return 0;
    *primoMese = mese - periodicita + 1;
    *meseOut = mese;
    return 1;
}

int fnCodiceEnteEscluso2010(int anno, int mese, const char* codice) {
    const bool primaSettembre = anno < 2010 || (anno == 2010 && mese < 9);
    const bool primaNovembre = anno < 2010 || (anno == 2010 && mese < 11);
    if (primaSettembre && inElenco(codice, {"EBNA", "VITA"})) return 1;
    if (primaNovembre && inElenco(codice, {"ASSP", "CIFE", "EBUC", "EST1"})) return 1;
    return 0;
}

void sbPostaCodiciEnteBilaterale(const char* riga, const char* parametri, const char* mtele,
                                 const char* busta, const char* tabebi, const char* qualifica) {
    const bool meseCorrente = pds::intero(busta, bu::BU_MESE) == meseParametri(parametri);
    for (int i = 0; i < NUMERO_VOCI_ENTE; ++i) {
        const char* codice = pds::posto(tabebi, eb::EB_CODICE_DM10, i);
        const Dec prima = pds::dec(riga, en::EN_QUOTA_AZIENDA, i);
        const Dec seconda = pds::dec(riga, en::EN_QUOTA_DIPENDENTE, i);
        if (bianco(codice, 4) || (prima.zero() && seconda.zero())) continue;
        Dec base = pds::dec(riga, en::EN_IMPONIBILE);
        if (inElenco(codice, {"X000", "XZ00", "S480"})) {
            char autotr[LUNGHEZZA_DECIMALE];
            fnTotaleCausaliAUTOTR(busta, autotr);
            base = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) +
                   Dec::carica(autotr, LUNGHEZZA_DECIMALE);
        }
        postaCodice(parametri, mtele, busta, qualifica, codice, base, prima + seconda,
                    meseCorrente && fnRegistraCodicePostato(codice) == 0);
    }
}

void sbPostaContributoEnteTcosol(const char* riga, const char* parametri, const char* mtele,
                                 const char* busta, const char* tcosol, const char* qualifica) {
    const Dec contributo = pds::dec(riga, en::EN_CONTRIBUTO_SOLIDARIETA);
    const Dec base = pds::dec(riga, en::EN_IMPONIBILE_SOLIDARIETA);
    if (contributo.zero() || base.zero()) return;
    const char* codice = pds::posto(tcosol, ts::TS_CODICE_DM10);
    const bool conta = fnLeggiTeleRilBusta(aziendaParametri(parametri), busta, codice) == 0 &&
                       pds::intero(busta, bu::BU_MESE) == meseParametri(parametri) &&
                       fnRegistraCodicePostato(codice) == 0;
    postaCodice(parametri, mtele, busta, qualifica, codice, base, contributo, conta);
}

void sbPostaVociEnteRiga9003(const char* riga, const char* parametri, const char* mtele,
                             const char* busta, const char* tabebi) {
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    char accumulo[NUMERO_VOCI_ENTE * LUNGHEZZA_VOCE_ENTE];
    sbAzzeraAccumuloEnti(accumulo, NUMERO_VOCI_ENTE);
    for (int i = 0; i < NUMERO_VOCI_ENTE; ++i) {
        const char* codice = pds::posto(tabebi, eb::EB_CODICE_ITEM, i);
        if (pds::lettera(tabebi, eb::EB_DICHIARA_ITEM, i) != 'S' || bianco(codice, 4)) continue;
        if (fnCodiceEnteEscluso2010(anno, mese, codice)) continue;
        const Dec totale =
            pds::dec(riga, en::EN_QUOTA_AZIENDA, i) + pds::dec(riga, en::EN_QUOTA_DIPENDENTE, i);
        if (totale.zero()) continue;
        char campo[LUNGHEZZA_DECIMALE];
        salva(campo, totale);
        sbAccumulaVoceEnte(accumulo, NUMERO_VOCI_ENTE, pds::lettera(tabebi, eb::EB_PARTE_ITEM),
                           codice, pds::posto(riga, en::EN_IMPONIBILE), campo,
                           pds::posto(riga, en::EN_ARRETRATI));
    }
    sbPostaAccumuloEnti9003(accumulo, NUMERO_VOCI_ENTE, parametri, mtele,
                            pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO));
}

void sbPostaEnteBilateraleTcoass(const char* parametri, const char* mtele, const char* busta,
                                 const char* vociBusta, const char* nuovoConguaglio,
                                 const char* qualifica) {
    const int azienda = aziendaParametri(parametri);
    // The arrears are declared once for the month, from the payslip that posts the periods.
    if (fnBustaPostaPeriodo(busta, azienda))
        sbArretratiEnti2010(parametri, mtele, busta, ARRETRATI_ASSISTENZA);

    std::vector<char> tcoass(LUNGHEZZA_RECORD, 0);
    if (!leggiTcoass(nuovoConguaglio, tcoass.data())) return;
    const char* codice = pds::posto(tcoass.data(), ta::TA_CODICE_ENTE);
    if (pds::lettera(tcoass, ta::TA_DICHIARA_ITEM) == 'S' && !bianco(codice, 4) &&
        !fnCodiceEnteEscluso2010(annoParametri(parametri), meseParametri(parametri), codice)) {
        Dec arrest;
        if (std::memcmp(pds::posto(tcoass.data(), ta::TA_CODICE_QUOTA_FISSA), "EBMQ", 4) == 0 &&
            vociBusta != nullptr) {
            char campo[LUNGHEZZA_DECIMALE];
            if (labor::files::fnLAVLeggiImportoCausaleW32(vociBusta, campo, "ARREST", 0) == 0) {
                arrest = Dec::carica(campo, LUNGHEZZA_DECIMALE);
                if (arrest.segno() < 0) arrest = -arrest;
            }
        }
        postaItemAssistenza(parametri, mtele, busta, nuovoConguaglio, tcoass.data(), arrest);
    }

    std::vector<char> tcosol(LUNGHEZZA_RECORD, 0);
    if (!leggiAliquota(pds::intero(tcoass.data(), ta::TA_ALIQUOTA), tcosol.data()) ||
        bianco(pds::posto(tcosol.data(), ts::TS_CODICE_DM10), 4))
        return;
    if (pds::lettera(tcosol, ts::TS_PERIODICITA) == '1')
        sbPostaContributoTcoass(parametri, mtele, busta, nuovoConguaglio, tcosol.data(), qualifica);
    else if (fnBustaPostaPeriodo(busta, azienda))
        sbPostaContributoTcoassPeriodo(parametri, mtele, busta, tcosol.data());
}

void sbPostaContributoTcoass(const char* parametri, const char* mtele, const char* busta,
                             const char* nuovoConguaglio, const char* tcosol,
                             const char* qualifica) {
    if (pds::dec(nuovoConguaglio, ab::AB_CONTRIBUTO_ASSISTENZA).zero()) return;
    char contributo[LUNGHEZZA_DECIMALE];
    std::memcpy(contributo, pds::posto(nuovoConguaglio, ab::AB_CONTRIBUTO_ASSISTENZA),
                LUNGHEZZA_DECIMALE);
    labor::svc4::fnArrotondLire_EuroW32(contributo, 0, statoCalcolo().gestioneEuro);
    const char* codice = pds::posto(tcosol, ts::TS_CODICE_DM10);
    const bool conta = fnLeggiTeleRilBusta(aziendaParametri(parametri), busta, codice) == 0 &&
                       fnRegistraCodicePostato(codice) == 0;
    postaCodice(parametri, mtele, busta, qualifica, codice,
                pds::dec(nuovoConguaglio, ab::AB_IMPONIBILE_ASSISTENZA),
                Dec::carica(contributo, LUNGHEZZA_DECIMALE), conta);
}

void sbPostaContributoTcoassPeriodo(const char* parametri, const char* mtele, const char* busta,
                                    const char* tcosol) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    int primoMese = 0;
    if (fnPeriodoContributo(tcosol, mese, &primoMese) == 0) return;
    fnScansionaBustePeriodo(
        busta, aziendaParametri(parametri), primoMese, mese, false,
        [&](const char* bustaPeriodo, const char* nuovoConguaglio, const char* qualifica) {
            sbPostaContributoTcoass(parametri, mtele, bustaPeriodo, nuovoConguaglio, tcosol,
                                    qualifica);
        });
}

void sbPostaEntiBilaterali(const char* parametri, const char* mtele, const char* busta,
                           const char* /*vociBusta*/, const char* qualifica) {
    const int azienda = aziendaParametri(parametri);
    const auto richiesta = richiestaRighe(busta, azienda, 0);
    ContestoRighe contesto{parametri, mtele, busta, qualifica};
    labor::bilaterali::fnLetturaArchivioENBILBUS_W32(&richiesta, fnEnteBilateraleRigaCodici,
                                                     &contesto);
    // The arrears of the months before are declared once for the month, from the payslip that
    // posts the periods.
    contesto.arretratiDaPostare = fnBustaPostaPeriodo(busta, azienda);
    labor::bilaterali::fnLetturaArchivioENBILBUS_W32(&richiesta, fnEnteBilateraleRiga9003,
                                                     &contesto);
}

void sbPostaCodiciEntePeriodo(const char* parametri, const char* mtele, const char* busta,
                              int primoMese, int ultimoMese, const char* tabebi) {
    scansionaRighePeriodo(parametri, mtele, busta, primoMese, ultimoMese,
                          pds::intero(tabebi, eb::EB_CODICE), tabebi, nullptr,
                          fnEnteBilateraleRigaPeriodo);
}

void sbPostaContributoEnteTcosolPeriodo(const char* parametri, const char* mtele, const char* busta,
                                        const char* tcosol, int chiaveTabebi) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    int primoMese = 0;
    if (fnPeriodoContributo(tcosol, mese, &primoMese) == 0) return;
    scansionaRighePeriodo(parametri, mtele, busta, primoMese, mese, chiaveTabebi, nullptr, tcosol,
                          fnEnteBilateraleRigaTcosolPeriodo);
}

}  // namespace kal::filing
