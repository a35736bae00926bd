#include "filing_engine/exemptions/gruppi_evento_esonero.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "filing_engine/archives/accesso_lavoratore.hpp"
#include "filing_engine/archives/gruppi_evento.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r2.hpp"
#include "platform/descriptors/lav/tele_r_lavoro.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
namespace tr2 = pds::tele_r2;
namespace trl = pds::tele_r_lavoro;

// Event groups 11 and 12 of the tele_r work record: twelve amounts from the first amount of
// group 11, in the order tele_r2 keeps them.
constexpr int LUNGHEZZA_GRUPPI_11_12 =
    tr2::TR2_IMPORTI_EVENTO_11_12.ripetizioni * tr2::TR2_IMPORTI_EVENTO_11_12.passo;

void aggiungi(char* totale, const char* teleR, int offset) {
    if (totale == nullptr || offset < 0) return;
    (Dec::carica(totale, LD) + Dec::carica(teleR + offset, LD)).salva(totale, LD);
}

}  // namespace

void sbCopiaGruppiEvento11_12Da(const char* teleR, char* teleR2) {
    if (teleR == nullptr || teleR2 == nullptr) return;
    std::memcpy(pds::posto(teleR2, tr2::TR2_IMPORTI_EVENTO_11_12),
                pds::posto(teleR, trl::TRL_IMPORTI_GRUPPO_11), LUNGHEZZA_GRUPPI_11_12);
}

void sbCopiaGruppiEvento11_12In(char* teleR, const char* teleR2) {
    if (teleR == nullptr || teleR2 == nullptr) return;
    std::memcpy(pds::posto(teleR, trl::TRL_IMPORTI_GRUPPO_11),
                pds::posto(teleR2, tr2::TR2_IMPORTI_EVENTO_11_12), LUNGHEZZA_GRUPPI_11_12);
}

int fnSommaGruppiEvento(const char* teleR, int n, char* totale1, char* totale2, char* totale3,
                        char* totale4, char* quinto) {
    if (teleR == nullptr || n < 1) return 0;
    const int ultimo = std::min(n, 12);
    for (int g = 1; g <= ultimo; ++g) {
        aggiungi(totale1, teleR, fnOffsetImportoEvento1(g));
        aggiungi(totale2, teleR, fnOffsetImportoEvento2(g));
        aggiungi(totale3, teleR, fnOffsetImportoEvento3(g));
        aggiungi(totale4, teleR, fnOffsetImportoEvento4(g));
    }
    if (quinto != nullptr) std::memcpy(quinto, teleR + fnOffsetImportoEvento5(ultimo), LD);
    return n;
}

void sbVisitaRecordDCConGruppiEvento(
    int azienda, int anno, int daMese, int aMese, const char* lavoratore,
    const std::function<void(int mese, const char* record, const char* teleR)>& visita) {
    constexpr std::size_t LUNGHEZZA_RECORD = 2048, LUNGHEZZA_LAVORO_TELE_R = 4096;
    std::vector<char> r(LUNGHEZZA_RECORD, '\0');
    std::vector<char> teleR(LUNGHEZZA_LAVORO_TELE_R, '\0');
    std::vector<char> teleR2(LUNGHEZZA_LAVORO_TELE_R, '\0');
    for (int m = daMese; m <= aMese; ++m)
        for (int p = 1;
             fnCercaRecordMteleDC(azienda, anno, m, nullptr, lavoratore, p, r.data()) == 1; ++p) {
            const char lettera = pds::posto(r.data(), pds::mtele::MT_TIPO)[1];
            if (fnAccessoRecordTeleR(azienda, r.data(), teleR.data(), lettera, ACCESSO_LEGGI) !=
                    0 ||
                fnAccessoRecordTeleR2(azienda, r.data(), teleR2.data(), lettera, ACCESSO_LEGGI) !=
                    0)
                break;
            sbCopiaGruppiEvento11_12In(teleR.data(), teleR2.data());
            visita(m, r.data(), teleR.data());
        }
}

}  // namespace kal::filing
