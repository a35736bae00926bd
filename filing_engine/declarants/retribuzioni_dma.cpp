#include "filing_engine/declarants/retribuzioni_dma.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/declarants/archivi_dma.hpp"
#include "filing_engine/declarants/lavoratori_dma.hpp"
#include "filing_engine/declarants/sgravi_dma.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;

constexpr int LUNGHEZZA = 2048, LAYOUT = 20, DEC = 7;

// The pay record.
constexpr int TR_TIPO = 0, TR_PROGRESSIVO = 34, TR_36 = 36, TR_INIZIO = 38, TR_FINE = 42;
constexpr int TR_CODICE_46 = 46, TR_MENSILITA = 48, TR_RAPPORTO = 73, TR_84 = 84, TR_88 = 88;
constexpr int TR_PART_TIME = 94, TR_106 = 106, TR_168 = 168, TR_INPDAP = 170, TR_INPDAP_2 = 177;
constexpr int TR_184 = 184, TR_GIORNI = 207, TR_BASE = 223, TR_230 = 230, TR_283 = 283;
constexpr int TR_TFR = 285, TR_TFR_2 = 292, TR_TFS = 299, TR_TFS_2 = 306, TR_320 = 320;
constexpr int TR_CREDITO = 324, TR_CREDITO_2 = 331, TR_338 = 338, TR_ENPDEP = 340;
constexpr int TR_ENPDEP_2 = 347, TR_354 = 354, TR_ENAM = 356, TR_ENAM_2 = 363, TR_446 = 446;
constexpr int TR_1924 = 1924;

// The payslip.
constexpr int BU_118 = 118, BU_TEMPO = 187, BU_CONTRATTO = 198, BU_384 = 384, BU_510 = 510;
constexpr int BU_48 = 48, BU_1237 = 1237, BU_1553 = 1553, BU_DATA_FINE = 1765, BU_1785 = 1785;
// The employee master.
constexpr int DIP_ASSUNZIONE = 56, DIP_269 = 269, DIP_305 = 305, DIP_657 = 657;
constexpr int DIP_CESSAZIONE = 843, DIP_1723 = 1723, DIP_1877 = 1877, DIP_1879 = 1879;
// The payroll company record.
constexpr int DI_1605 = 1605, DI_1606 = 1606;
// The worker's dmadip record.
constexpr int DD_270 = 270, DD_279 = 279, DD_281 = 281, DD_283 = 283, DD_285 = 285;
constexpr int DD_314 = 314, DD_318 = 318, DD_324 = 324;
// The company's public-sector record.
constexpr int DT_AZIENDA = 1;
// The new-adjustment data of the payslip.
constexpr int NC_PART_TIME = 124;

// The sector table and the payslip's other data: ten entity slots.
constexpr int CODICE_TABELLA_SETTORE = 65, SLOT = 10;
constexpr int TB_ENTE = 459, TB_DESCRIZIONE = 63, AD_PRIMO = 66, AD_SECONDO = 136;
constexpr int AD_TERZO = 324;

Dec dec(const char* r, int offset) {
    return Dec::carica(r + offset, DEC);
}
void aggiungi(char* r, int offset, Dec importo) {
    (dec(r, offset) + importo).salva(r + offset, DEC);
}

bool pieno(const char* r, int offset, int lunghezza) {
    return std::any_of(r + offset, r + offset + lunghezza,
                       [](char c) { return c != ' ' && c != '\0'; });
}

// An entity slot of the payslip: its description upper-cased and its three amounts.
struct SlotEnte {
    std::string descrizione;
    Dec primo, secondo, terzo;
};

// The slots of the payslip's sector whose entity is "0003". The sector table keeps its entity
// codes as remapped, so they are compared as stored.
std::vector<SlotEnte> slotEnte(const char* busta) {
    std::vector<SlotEnte> esito;
    if (busta == nullptr) return esito;
    const int settore = core::caricaInt16(busta + bu::BU_SETTORE.offset);
    if (settore == 0) return esito;
    std::vector<char> tabella(4096, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(settore, 0, CODICE_TABELLA_SETTORE,
                                            "/usr/pag/base/tabae", tabella.data(), 1) != 1)
        return esito;
    std::vector<char> altri(4096, '\0');
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), labor::files::MODO_LEGGI,
                                                    1) != 0)
        return esito;
    for (int k = 0; k < SLOT; ++k) {
        if (std::memcmp(tabella.data() + TB_ENTE + 4 * k, "0003", 4) != 0) continue;
        SlotEnte s;
        s.descrizione.assign(tabella.data() + TB_DESCRIZIONE + 15 * k, 15);
        for (char& c : s.descrizione)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        s.primo = dec(altri.data(), AD_PRIMO + DEC * k);
        s.secondo = dec(altri.data(), AD_SECONDO + DEC * k);
        s.terzo = dec(altri.data(), AD_TERZO + DEC * k);
        esito.push_back(std::move(s));
    }
    return esito;
}

bool contiene(const std::string& testo, std::string_view parola) {
    return testo.find(parola) != std::string::npos;
}

// The date fields of the period: the employee's hire and termination dates and the payslip's
// end date count only when they fall in the month of the declaration.
void sbPeriodo(char* r, const char* parametri, const char* dipendente, const char* busta) {
    const int anno = annoParametri(parametri), mese = meseParametri(parametri);
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    const auto nelMese = [&](int32_t d) { return d != 0 && d >= primo && d <= ultimo; };
    const int32_t assunzione = core::caricaInt32(dipendente + DIP_ASSUNZIONE);
    const int32_t cessazione = core::caricaInt32(dipendente + DIP_CESSAZIONE);
    core::salvaInt32(r + TR_INIZIO, nelMese(assunzione) ? assunzione : primo);
    int32_t fine = nelMese(cessazione) ? cessazione : ultimo;
    if (busta != nullptr && nelMese(core::caricaInt32(busta + BU_DATA_FINE)))
        fine = core::caricaInt32(busta + BU_DATA_FINE);
    core::salvaInt32(r + TR_FINE, fine);
}

void sbCodiciBusta(char* r, const char* busta) {
    switch (busta[BU_118]) {
        case '1':
        case '5':
            core::salvaInt16(r + TR_CODICE_46, 14);
            break;
        case '2':
            core::salvaInt16(r + TR_CODICE_46, 2);
            break;
        case '4':
            core::salvaInt16(r + TR_CODICE_46, 1);
            break;
        default:
            break;
    }
    const char contratto = busta[BU_CONTRATTO], tempo = busta[BU_TEMPO];
    int rapporto = 0;
    if (contratto == 'S')
        rapporto = 2;
    else if (tempo == 'F' && (contratto == 'I' || contratto == 'D'))
        rapporto = contratto == 'I' ? 1 : 17;
    else if (tempo == 'P' && (contratto == 'I' || contratto == 'D'))
        rapporto = contratto == 'I' ? 8 : 18;
    if (rapporto != 0) core::salvaInt16(r + TR_RAPPORTO, static_cast<int16_t>(rapporto));
    if (busta[BU_1553] == 'A') std::memcpy(r + TR_1924, "27", 2);
}

// The amount of the month's base payslip (kind 'B' number 0, or kind 'A' number 0 when the month
// has no base payslip), in proportion for a part-time payslip.
void sbImportoBase(char* r, const char* dipendente, const char* busta, int azienda) {
    const char genere = busta[bu::BU_GENERE.offset];
    if (core::caricaInt16(busta + bu::BU_NUMERO.offset) != 0) return;
    if (!(genere == 'B' || (genere == 'A' && fnEsisteBustaBaseAzienda(busta, azienda) == 0)))
        return;
    Dec importo = dec(busta, BU_510);
    if (fnIsBustaPartTime(dipendente, busta) == 1)
        importo = Dec::dividi(importo, dec(dipendente, DIP_657)) * dec(busta, BU_1237);
    importo.salva(r + TR_BASE, DEC);
}

int fnMensilita(const char* dipendente, const char* ditta) {
    int n = 12 + (dipendente[DIP_1877] == 'S') + (dipendente[DIP_1879] == 'S');
    if (ditta != nullptr) n += (ditta[DI_1605] == 'S') + (ditta[DI_1606] == 'S');
    return n;
}

void sbTipoPartTime(char* r, const char* dipendente, const char* busta) {
    char tipo = ' ';
    if (busta != nullptr) {
        if (busta[BU_TEMPO] != 'P') return;
        std::vector<char> nc(4096, '\0');
        if (labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(),
                                                             labor::files::MODO_LEGGI, 1) != 0)
            return;
        tipo = nc[NC_PART_TIME];
    } else {
        if (dec(dipendente, DIP_305) == Dec()) return;
        tipo = dipendente[DIP_1723];
    }
    r[TR_PART_TIME] = tipo == 'O' ? 'P' : tipo;
}

struct Campo {
    int offset, lunghezza;
};

void sbIndicatore(const char* r, int indicatore, std::initializer_list<Campo> campi) {
    for (const Campo& c : campi)
        if (pieno(r, c.offset, c.lunghezza)) {
            IndicatoriSezioniDma[indicatore] = 'S';
            return;
        }
}

void sbIndicatoriRetribuzione(const char* r) {
    const int D = DEC;
    sbIndicatore(r, 40, {{38, 4}, {42, 4}, {46, 2}, {48, D}, {55, D}, {62, D}, {69, 4}});
    sbIndicatore(r, 41,
                 {{73, 2},
                  {1924, 4},
                  {77, D},
                  {84, 4},
                  {88, 6},
                  {94, 1},
                  {95, D},
                  {102, 2},
                  {104, 2},
                  {106, 3},
                  {109, D}});
    sbIndicatore(r, 42, {{168, 2}, {170, D},  {177, D},  {184, D}, {191, 2}, {193, D}, {200, D},
                         {207, 2}, {209, D},  {216, D},  {223, D}, {230, D}, {237, D}, {244, D},
                         {251, 2}, {253, 2},  {255, 2},  {257, 2}, {259, 2}, {261, 2}, {263, 2},
                         {265, 2}, {2025, 1}, {2027, 1}, {269, D}, {276, D}});
    sbIndicatore(r, 43, {{283, 2}, {285, D}, {292, D}, {299, D}, {306, D}, {313, D}});
    sbIndicatore(r, 44,
                 {{320, 2},
                  {322, 2},
                  {324, D},
                  {331, D},
                  {338, 2},
                  {340, D},
                  {347, D},
                  {354, 2},
                  {356, D},
                  {363, D}});
    sbIndicatore(r, 45, {{370, D}, {377, D}, {384, D}});
    if (r[391] == 'S' || r[446] == 'S') IndicatoriSezioniDma[47] = 'S';
    sbIndicatore(r, 47,
                 {{392, 2}, {394, 2}, {396, 4}, {400, 4},  {404, 4}, {408, D}, {415, D}, {422, D},
                  {429, 4}, {433, 3}, {436, 3}, {439, D},  {447, D}, {454, D}, {461, D}, {468, D},
                  {475, D}, {482, D}, {489, D}, {496, 4},  {500, 4}, {504, D}, {511, D}, {518, D},
                  {525, D}, {532, D}, {539, D}, {546, 11}, {557, 5}});
}

}  // namespace

void sbSommaContributiEnteDma(const char* busta, char* record, const char* parolaChiave,
                              int destinazione) {
    const bool primi = destinazione == TR_INPDAP || destinazione == TR_CREDITO ||
                       destinazione == TR_ENPDEP || destinazione == TR_ENAM;
    for (const SlotEnte& s : slotEnte(busta))
        if (contiene(s.descrizione, parolaChiave))
            aggiungi(record, destinazione, primi ? s.primo : s.secondo + s.terzo);
}

void sbSommaInadelDma(char* record, const char* busta) {
    for (const SlotEnte& s : slotEnte(busta)) {
        const std::size_t inadel = s.descrizione.find("INADEL");
        if (inadel == std::string::npos) continue;
        const std::string resto = s.descrizione.substr(inadel);
        if (contiene(resto, "TFR")) {
            aggiungi(record, TR_TFR, s.primo);
            aggiungi(record, TR_TFR_2, s.secondo + s.terzo);
        } else if (contiene(resto, "TFS")) {
            aggiungi(record, TR_TFS, s.primo);
            aggiungi(record, TR_TFS_2, s.secondo + s.terzo);
        }
    }
}

int fnCostruisciRecordTeleRDma(const char* lavoratore, const char* parametri, const char* dmaditte,
                               const char* dmadip, const char* dipendente, const char* busta) {
    const int azienda = core::caricaInt16(dmaditte + DT_AZIENDA);
    const int fd = fnApriArchivioLavAzienda(azienda, "tele_r", 'u', 'a');
    if (fd < 0) return 1;
    std::vector<char> buffer(static_cast<std::size_t>(std::max(isam::GetRecSize(fd), LUNGHEZZA)),
                             '\0');
    char* r = buffer.data();
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(r, LUNGHEZZA, LAYOUT) != 0) {
        isam::isamcl(fd);
        return 1;
    }
    // The amounts and counts this record adds into start from zero, whatever the blank layout
    // leaves in them.
    for (int offset :
         {TR_INPDAP, TR_INPDAP_2, TR_184, TR_BASE, TR_MENSILITA, TR_TFR, TR_TFR_2, TR_TFS, TR_TFS_2,
          TR_CREDITO, TR_CREDITO_2, TR_ENPDEP, TR_ENPDEP_2, TR_ENAM, TR_ENAM_2})
        Dec().salva(r + offset, DEC);
    for (int offset : {TR_CODICE_46, TR_RAPPORTO, TR_GIORNI})
        core::salvaInt16(r + offset, 0);
    r[TR_TIPO] = lavoratore[TR_TIPO];
    r[TR_TIPO + 1] = 'C';
    std::memcpy(r + 2, lavoratore + 2, TR_PROGRESSIVO - 2);
    core::salvaInt16(r + TR_PROGRESSIVO, 1);
    core::salvaInt16(r + TR_36, 0);
    {
        std::vector<char> memorizzato(buffer);
        if (isam::isamrk(fd, memorizzato.data(), 0) == 0) buffer = memorizzato;
        r = buffer.data();
    }

    std::vector<char> dittaPaghe(4096, '\0');
    const bool dittaLetta = fnLeggiAziendaArea(azienda, dittaPaghe.data(), "pag", "ditte", 1) == 0;
    const char* ditta = dittaLetta ? dittaPaghe.data() : nullptr;

    sbPeriodo(r, parametri, dipendente, busta);
    std::memset(r + TR_1924, ' ', 4);
    r[TR_1924] = '4';

    if (busta != nullptr) {
        sbCodiciBusta(r, busta);
        sbSommaContributiEnteDma(busta, r, "INPDAP", TR_INPDAP);
        sbSommaContributiEnteDma(busta, r, "INPDAP", TR_INPDAP_2);
        sbSommaContributiEnteDma(busta, r, "CREDITO", TR_CREDITO);
        sbSommaContributiEnteDma(busta, r, "CREDITO", TR_CREDITO_2);
        sbSommaContributiEnteDma(busta, r, "ENPDEP", TR_ENPDEP);
        sbSommaContributiEnteDma(busta, r, "ENPDEP", TR_ENPDEP_2);
        sbSommaContributiEnteDma(busta, r, "ENAM", TR_ENAM);
        sbSommaContributiEnteDma(busta, r, "ENAM", TR_ENAM_2);
        aggiungi(r, TR_184, dec(busta, BU_384));
        if (core::caricaInt16(r + TR_RAPPORTO) == 2) {
            const long long giorni = fnIsBustaPartTime(dipendente, busta) == 1
                                         ? core::caricaInt16(busta + BU_1785)
                                         : dec(busta, BU_48).parteIntera();
            core::salvaInt16(r + TR_GIORNI,
                             static_cast<int16_t>(core::caricaInt16(r + TR_GIORNI) + giorni));
        }
        sbImportoBase(r, dipendente, busta, azienda);
    }

    const int mensilita = fnMensilita(dipendente, ditta);
    (mensilita > 13 ? Dec::daIntero(mensilita) : Dec()).salva(r + TR_MENSILITA, DEC);
    std::memcpy(r + TR_84, dmadip + DD_314, 4);
    std::memcpy(r + TR_88, dmadip + DD_318, 6);
    sbTipoPartTime(r, dipendente, busta);
    std::memcpy(r + TR_106, dmadip + DD_270, 3);
    std::memcpy(r + TR_168, dmadip + DD_279, 2);
    std::memcpy(r + TR_230, dipendente + DIP_269, DEC);

    sbRigheAgevolazioniDma(parametri, ditta, dipendente, busta, r);
    std::memcpy(r + TR_283, dmadip + DD_281, 2);
    sbSommaInadelDma(r, busta);
    std::memcpy(r + TR_320, dmadip + DD_283, 2);
    std::memcpy(r + TR_338, dmadip + DD_285, 2);
    std::memcpy(r + TR_354, dmadip + DD_324, 2);
    r[TR_446] = 'N';

    sbIndicatoriRetribuzione(r);
    sbRiportaIndicatoriSezioni(IndicatoriSezioniDma, nullptr, r);
    const int esito = fnScriviRecord(fd, r, "tele_r") != 0 ? 1 : 0;
    isam::isamcl(fd);
    return esito;
}

}  // namespace kal::filing
