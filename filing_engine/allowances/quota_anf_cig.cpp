#include "filing_engine/allowances/quota_anf_cig.hpp"

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/allowances/voce_anf.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/calendar/eventi_archivio.hpp"
#include "filing_engine/calendar/record_giorno.hpp"
#include "filing_engine/cig/cig_eventi.hpp"
#include "filing_engine/cig/massimale_cig_2022.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "filing_engine/reconciliation/aggiorna_ril_sal.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/tfr_funds/fondo_solidarieta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace lf = labor::files;
using core::Dec;

constexpr int LD = 7;
constexpr int NUMERO_VOCI = 40;
constexpr int LUNGHEZZA_CAUSA = 2048;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_PERCORSO = 260;
constexpr int PERIODO_TICKET = 2020 * 12 + 9;
constexpr int KIND_CIG_ORDINARIA = 9;

// Payslip.
constexpr int BU_DIPENDENTE = 3;
constexpr int BU_POSIZIONE = 162;
constexpr int BU_INIZIO = 1969;
constexpr int BU_FINE = 1973;
// Pay items and their definitions.
constexpr int CB_CODICE = 10;
constexpr int CA_PERSONALIZZAZIONE = 133;
// evcigbs record of the payslip.
constexpr int EB_TIPO = 10;
constexpr int EB_ANNO = 1;
constexpr int EB_MESE = 5;
constexpr int EB_EVENTO = 14;
constexpr int EB_DAL = 38;
constexpr int EB_AL = 42;
// Authorised event.
constexpr int EV_TIPO = 659;
constexpr int EV_TICKET = 321;
// Attendance record of a day.
constexpr int PR_GIORNO = 9;
constexpr int PR_ORE_LAVORATE = 20;
constexpr int PR_VOCI = 27;
constexpr int PR_PASSO = 12;
constexpr int PR_NUMERO_VOCI = 5;
constexpr int PRV_EVENTO = 7;
constexpr int PRV_TIPO = 9;
// Event definition: its pay-item codes.
constexpr int EVENTO_VOCI[] = {41, 89, 91, 93, 95, 97};
// Solidarity fund record and company record.
constexpr int FO_CODICE = 70;
constexpr int AZ_FONDO = 1189;

bool unoDi(std::string_view tipo, std::initializer_list<std::string_view> elenco) {
    for (auto e : elenco)
        if (tipo == e) return true;
    return false;
}

// Solidarity-fund event types: "56" to "64" and "80" to "99".
bool tipoFondo(std::string_view tipo) {
    if (tipo.size() != 2 || tipo[0] < '0' || tipo[0] > '9' || tipo[1] < '0' || tipo[1] > '9')
        return false;
    const int n = (tipo[0] - '0') * 10 + (tipo[1] - '0');
    return (n >= 56 && n <= 64) || n >= 80;
}

bool personalizzazione(const char* causa, std::string_view testo) {
    return std::string_view(causa + CA_PERSONALIZZAZIONE, testo.size()) == testo;
}

// The item code of an event (empty: no item).
std::string_view codiceEvento(const char* evento, int annoFine, const char* codiceFondo) {
    if (fnTestCigMassimaleUnico2022(evento) == 1) return {};
    const std::string_view tipo(evento + EV_TIPO, 2);
    if (annoFine >= 2021 && unoDi(tipo, {"88", "89", "90", "91"})) return "L021";
    if (unoDi(tipo, {"84", "80"})) return "L022";
    if (tipoFondo(tipo) && !unoDi(tipo, {"80", "84", "88", "89", "90", "91"}))
        return std::string_view(codiceFondo, 4);
    return {};
}

bool vuoto(const char* testo, int n) {
    for (int k = 0; k < n; ++k)
        if (testo[k] != ' ' && testo[k] != '\0') return false;
    return true;
}

}  // namespace

void fnContaGiorniCigPresenze(int azienda, const char* busta, const char* primo, const char* ultimo,
                              int* giorni, const char* testo) {
    *giorni = 0;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/pres", azienda);
    isam::ArchivioAperto presenze(percorso, 'r', 'm');
    if (!presenze) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", presenze.errore(), percorso);
        return;
    }
    const std::string_view prefisso(testo);
    const int dipendente = core::caricaInt16(busta + BU_DIPENDENTE);
    bool inCorso = false;
    int festiviSospesi = 0, domenicheSospese = 0;
    std::vector<char> giorno(LUNGHEZZA_RECORD, '\0');
    std::vector<char> evento(LUNGHEZZA_EVENTO, '\0');
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0');
    for (int32_t n = core::caricaInt32(primo); n <= core::caricaInt32(ultimo); ++n) {
        char data[4];
        core::salvaInt32(data, n);
        if (fnLeggiRecordPerData(presenze.handle(), giorno.data(), dipendente, data) != 1) continue;
        const char* g = giorno.data();
        const std::string_view nome(g + PR_GIORNO, 3);
        const Dec lavorate = Dec::carica(g + PR_ORE_LAVORATE, LD);
        Dec cig, altre;
        bool festivo = false;
        for (int k = 0; k < PR_NUMERO_VOCI; ++k) {
            const char* voce = g + PR_VOCI + PR_PASSO * k;
            const std::string_view tipo(voce + PRV_TIPO, 3);
            const Dec ore = Dec::carica(voce, LD);
            if (tipo == "CIG") {
                if (festivo || fnLeggiEvento(core::caricaInt16(voce + PRV_EVENTO),
                                             NESSUN_ARCHIVIO_EVENTI, evento.data()) != 1)
                    continue;
                for (int o : EVENTO_VOCI) {
                    const int codice = core::caricaInt16(evento.data() + o);
                    if (codice != 0 && fnLeggiCausa(codice, causa.data()) == 1 &&
                        personalizzazione(causa.data(), prefisso)) {
                        cig += ore;
                        break;
                    }
                }
            } else if (tipo == "FES") {
                if (inCorso || nome == "LUN") {
                    festivo = true;
                    ++festiviSospesi;
                }
            } else {
                altre += ore;
            }
        }
        if (lavorate.zero() && altre.zero() && !cig.zero()) {
            *giorni += 1 + festiviSospesi + domenicheSospese;
            festiviSospesi = domenicheSospese = 0;
            inCorso = true;
        } else if (!festivo) {
            if (nome != "SAB" && nome != "DOM")
                inCorso = false;
            else if (nome == "SAB" && inCorso)
                ++*giorni;
            else if (nome == "DOM" && inCorso)
                ++domenicheSospese;
        }
    }
}

void fnQuotaANFCigOrdinaria(const char* parametri, const char* busta, const char* causali,
                            const char* chiaveLavoratore, int annoRif, int meseRif,
                            const char* codiceFondo, char* importo) {
    if (parametri == nullptr || busta == nullptr || causali == nullptr ||
        chiaveLavoratore == nullptr || importo == nullptr)
        return;
    const int azienda = aziendaParametri(parametri);
    char percorso[LUNGHEZZA_PERCORSO];
    if (fnPathArchivioEvCigBs(azienda, percorso, sizeof percorso) == 0) return;
    const int32_t inizio = core::caricaInt32(busta + BU_INIZIO);
    const int32_t fine = core::caricaInt32(busta + BU_FINE);
    const core::DataCivile ultimo = core::dataDaNumero(fine);
    if (annoRif == 0 || meseRif == 0) {
        annoRif = ultimo.anno;
        meseRif = ultimo.mese;
    }
    const int periodoBusta = fine - inizio + 1;
    // Each share is taken on the whole amount and capped at what the earlier items left.
    const Dec intero = Dec::carica(importo, LD);
    Dec residuo = intero;
    std::vector<char> causa(LUNGHEZZA_CAUSA, '\0'), cigBusta(LUNGHEZZA_RECORD, '\0'),
        evento(LUNGHEZZA_RECORD, '\0'), voce(LUNGHEZZA_VOCE_INFORMATIVA, '\0');
    for (int i = 0; i < NUMERO_VOCI && residuo.segno() > 0; ++i) {
        const int codiceVoce = core::caricaInt16(causali + CB_CODICE + 2 * i);
        if (codiceVoce == 0) break;
        if (fnLeggiCausa(codiceVoce, causa.data()) != 1 ||
            !personalizzazione(causa.data(), "CIGOR "))
            continue;
        if (fnLeggiEvCigBs(percorso, busta, codiceVoce, cigBusta.data()) != 1 ||
            core::caricaInt16(cigBusta.data() + EB_TIPO) != KIND_CIG_ORDINARIA ||
            fnLeggiEventoCIG(azienda, core::caricaInt16(cigBusta.data() + EB_ANNO),
                             core::caricaInt16(cigBusta.data() + EB_MESE),
                             core::caricaInt16(busta + BU_POSIZIONE),
                             core::caricaInt16(cigBusta.data() + EB_EVENTO), evento.data()) != 1)
            continue;
        const std::string_view codice = codiceEvento(evento.data(), ultimo.anno, codiceFondo);
        if (codice.empty() || vuoto(codice.data(), 4)) continue;
        if (fnPreparaVoceANF(voce.data(), codice.data(), meseRif, annoRif, Dec{}) == 0) return;
        int giorni = 0;
        fnContaGiorniCigPresenze(azienda, busta, cigBusta.data() + EB_DAL, cigBusta.data() + EB_AL,
                                 &giorni, "CIGOR");
        if (periodoBusta <= 0) continue;
        const Dec percentuale =
            Dec::dividi(Dec::daIntero(giorni * 100LL), Dec::daIntero(periodoBusta));
        const Dec quota = arrotondatoValuta(Dec::dividi(intero * percentuale, Dec::daIntero(100)));
        if (quota.segno() <= 0) continue;
        sbImpostaIdentificativoVoceANF(voce.data(), annoRif * 12 + meseRif < PERIODO_TICKET
                                                        ? "N               "
                                                        : evento.data() + EV_TICKET);
        const Dec parte = quota < residuo ? quota : residuo;
        sbImpostaImportoVoceANF(voce.data(), parte);
        if (fnAggiornaVoceTeleRV(parametri, voce.data(), chiaveLavoratore) != 1) continue;
        char campo[LD];
        parte.salva(campo, LD);
        fnAggiornaRilSal(parametri, voce.data() + 454, campo, chiaveLavoratore);
        residuo -= parte;
        residuo.salva(importo, LD);
    }
}

void sbQuotaANFCigFondoBusta(const char* parametri, const char* recordAzienda, const char* busta,
                             const char* causali, const char* chiaveLavoratore, int annoRif,
                             int meseRif, char* importo) {
    if (parametri == nullptr || recordAzienda == nullptr || busta == nullptr ||
        causali == nullptr || importo == nullptr)
        return;
    std::vector<char> fondo(LUNGHEZZA_RECORD_FONDO_SOLIDARIETA, '\0');
    if (fnLeggiFondoSolidarieta(
            aziendaParametri(parametri), core::caricaInt16(recordAzienda + AZ_FONDO),
            core::caricaInt16(busta + BU_POSIZIONE), fondo.data(), busta) != 1 ||
        vuoto(fondo.data() + FO_CODICE, 4))
        return;
    fnQuotaANFCigOrdinaria(parametri, busta, causali, chiaveLavoratore, annoRif, meseRif,
                           fondo.data() + FO_CODICE, importo);
}

int fnQuotaANFCigBusta(char* busta, void* dati) {
    auto& c = *static_cast<ContestoQuotaANFCig*>(dati);
    std::vector<char> causali(lf::LUNGHEZZA_RECORD_BUSTA, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), lf::MODO_LEGGI, 0) != 0) return 1;
    sbQuotaANFCigFondoBusta(c.parametri, c.recordAzienda, busta, causali.data(), c.chiaveLavoratore,
                            0, 0, c.importo);
    return 1;
}

void sbQuotaANFCigMese(const char* parametri, const char* recordAzienda,
                       const char* chiaveLavoratore, int dipendente, int anno, int mese,
                       char* importo) {
    ContestoQuotaANFCig contesto{parametri, recordAzienda, chiaveLavoratore, importo};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "AB", 0, mese, ' ', 0, 0,
                                             fnQuotaANFCigBusta, &contesto);
}

}  // namespace kal::filing
