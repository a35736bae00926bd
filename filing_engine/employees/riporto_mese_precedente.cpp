#include "filing_engine/employees/riporto_mese_precedente.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/settimane_tele_r.hpp"
#include "filing_engine/calendar/calendario_giornaliero.hpp"
#include "filing_engine/employees/copie_mese_precedente.hpp"
#include "filing_engine/employees/ricerche_buste.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tele_r.hpp"

namespace kal::filing {

namespace {

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int INIZIO_DATI_TELE_R = 38;
constexpr int INIZIO_DATI_TELE_P = 36;
constexpr int ANNO_RIFERIMENTO = pds::tele_r::TR_ANNO_RIFERIMENTO.offset;
constexpr int MESE_RIFERIMENTO = pds::tele_r::TR_MESE_RIFERIMENTO.offset;
constexpr int MTELE_MESE = 2;
constexpr int MTELE_ANNO = 4;
constexpr int MTELE_POSIZIONE = 6;
constexpr int MTELE_LAVORATORE = 16;
constexpr int LUNGHEZZA_POSIZIONE_INPS = 10;
constexpr int TELE_R_PROGRESSIVO = 34;
// The previous-month INPS position of the pay data, filled only when it differs from the
// worker's current one.
constexpr int TR_POSIZIONE_PRECEDENTE = 1333;
// The amount cleared in the carry-over of a period before October 2011.
constexpr int TR_IMPORTO_800 = 800;

// A field of the earlier month's mtele record copied into the pay data: target offset, source
// offset, length.
struct Campo {
    int destinazione;
    int origine;
    int lunghezza;
};

// Copied always.
constexpr Campo CAMPI_MTELE[] = {
    {1455, 374, 4}, {1468, 209, 1}, {1355, 267, 7}, {1684, 383, 7}, {1750, 476, 7},  {1417, 365, 2},
    {1440, 207, 1}, {1433, 188, 7}, {1369, 138, 2}, {1371, 140, 2}, {1407, 257, 10}, {1373, 142, 2},
    {1375, 144, 2}, {1377, 146, 3}, {1380, 149, 2}, {1382, 151, 2}, {1400, 281, 7}};
// The February amount, copied only for a February period.
constexpr Campo CAMPO_FEBBRAIO{1348, 153, 7};
// Copied unless the company flag is 'S' (the second: also when the current record has 'F' at
// 127).
constexpr Campo CAMPO_274{1362, 274, 7};
constexpr Campo CAMPO_367{1315, 367, 7};
// The worker codes 126 to 129 of the mtele record, copied unless the company flag is 'S'.
constexpr Campo CAMPI_CODICI[] = {{1343, 126, 1}, {1344, 127, 1}, {1345, 128, 1}};
constexpr Campo CAMPO_129{1346, 129, 2};

void copia(char* teleR, const char* mtele, const Campo& c) {
    std::memcpy(teleR + c.destinazione, mtele + c.origine, static_cast<std::size_t>(c.lunghezza));
}

// Section flags taken from the earlier month's pay data: flag, source offset.
constexpr struct {
    int indicatore;
    int origine;
} INDICATORI[] = {{23, 1005}, {24, 1013}, {25, 1014}, {26, 1015}, {27, 1016}, {28, 1017},
                  {29, 1018}, {30, 1019}, {31, 1020}, {37, 1037}, {55, 1055}};
constexpr int INDICATORE_RIPORTO = 22;
constexpr int INDICATORE_RIEPILOGO = 40;

void datiMtele(int azienda, const char* mtele, const char* origine, char* teleR, int anno,
               int mese) {
    const bool flagAzienda = fnFlagDatePeriodoAzienda(azienda, nullptr) == 'S';
    if (!flagAzienda) {
        std::memset(teleR + TR_POSIZIONE_PRECEDENTE, ' ', LUNGHEZZA_POSIZIONE_INPS);
        if (std::memcmp(origine + MTELE_POSIZIONE, mtele + MTELE_POSIZIONE,
                        LUNGHEZZA_POSIZIONE_INPS) != 0)
            std::memcpy(teleR + TR_POSIZIONE_PRECEDENTE, origine + MTELE_POSIZIONE,
                        LUNGHEZZA_POSIZIONE_INPS);
        for (const Campo& c : CAMPI_CODICI)
            copia(teleR, origine, c);
        copia(teleR, origine, CAMPO_129);
        if (anno >= 2015 && std::memcmp(teleR + CAMPO_129.destinazione, "L1", 2) == 0)
            std::memset(teleR + CAMPO_129.destinazione, ' ', 2);
    }
    for (const Campo& c : CAMPI_MTELE)
        copia(teleR, origine, c);
    if (mese == 2) copia(teleR, origine, CAMPO_FEBBRAIO);
    if (!(flagAzienda && mtele[127] == 'F')) copia(teleR, origine, CAMPO_274);
    if (!flagAzienda) copia(teleR, origine, CAMPO_367);
}

}  // namespace

int fnRiportoDatiMesePrecedente(int azienda, const char* mtele, char* teleR, char* teleP,
                                char* indicatori) {
    if (mtele == nullptr || teleR == nullptr || teleP == nullptr) return 0;
    const int anno = core::caricaInt16(teleR + ANNO_RIFERIMENTO);
    const int mese = core::caricaInt16(teleR + MESE_RIFERIMENTO);
    if (anno == 0 || mese == 0) return 0;
    std::vector<char> origine(LUNGHEZZA_RECORD, 0);
    if (fnCercaRecordMteleDC(azienda, anno, mese, nullptr, teleR + MTELE_LAVORATORE, 1,
                             origine.data()) != 1)
        return 0;
    int esito = 1;

    std::vector<char> r(LUNGHEZZA_RECORD, 0);
    if (fnEsisteRecordTeleR_R(azienda, origine.data(), r.data()) == 1) {
        std::memcpy(teleR + INIZIO_DATI_TELE_R, r.data() + INIZIO_DATI_TELE_R,
                    LUNGHEZZA_RECORD - INIZIO_DATI_TELE_R);
        if (fnIsTipoLavoratoreSportSpettacolo(mtele) == 1) sbAzzeraSettimaneRecord(teleR);
        datiMtele(azienda, mtele, origine.data(), teleR, anno, mese);
        core::salvaInt16(teleR + ANNO_RIFERIMENTO, static_cast<int16_t>(anno));
        core::salvaInt16(teleR + MESE_RIFERIMENTO, static_cast<int16_t>(mese));
        if (anno * 12 + mese < 2011 * 12 + 10) core::Dec{}.salva(teleR + TR_IMPORTO_800, 7);
        fnCopiaCalendarioMesePrecedente(azienda, core::caricaInt16(mtele + MTELE_MESE),
                                        core::caricaInt16(mtele + MTELE_ANNO), origine.data(),
                                        teleR, 1, nullptr);
        if (indicatori != nullptr) {
            indicatori[INDICATORE_RIPORTO] = 'S';
            bool qualcuno = false;
            for (const auto& i : INDICATORI) {
                indicatori[i.indicatore] = r[static_cast<std::size_t>(i.origine)];
                qualcuno = qualcuno || indicatori[i.indicatore] == 'S';
            }
            if (qualcuno) indicatori[INDICATORE_RIEPILOGO] = 'S';
        }
    }

    std::vector<char> p(LUNGHEZZA_RECORD, 0);
    if (fnEsisteRecordTeleP(azienda, origine.data(), p.data()) != 1) return esito;
    std::memcpy(teleP + INIZIO_DATI_TELE_P, p.data() + INIZIO_DATI_TELE_P,
                LUNGHEZZA_RECORD - INIZIO_DATI_TELE_P);
    const int progressivoR = core::caricaInt16(teleR + TELE_R_PROGRESSIVO);
    // A failed copy has been shown; the archive would fail the next kinds alike.
    for (char lettera : {'B', 'C', 'D', 'E'})
        if (fnCopiaTeleSMesePrecedente(azienda, mtele, lettera, mese, anno, progressivoR) != 0)
            return 0;
    return esito;
}

}  // namespace kal::filing
