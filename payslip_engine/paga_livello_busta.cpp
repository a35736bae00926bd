#include "payslip_engine/paga_livello_busta.hpp"

#include <cstring>

#include "platform/base/date.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/labor/paga_livello.hpp"

namespace kal::payslip {

namespace {

namespace ac = labor::accordi;
namespace tc = pds::tabco;
namespace dip = pds::dip;

constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";
constexpr int MODO_DATA_DATA = 2;

ac::StrutturaPagaLivello richiesta(const char* contratto, char genere, int progressivo,
                                   const char* livello, int32_t data, int modo) {
    ac::StrutturaPagaLivello s{};
    ac::sbImpostaStruttura_ArchTabcoW32(&s.Richiesta, CARTELLA_TABELLE,
                                        pds::lettera(contratto, tc::TC_TIPO),
                                        pds::intero(contratto, tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(contratto, tc::TC_LIVELLO), genere);
    s.Richiesta.Progressivo = progressivo;
    if (livello != nullptr)
        std::memcpy(s.Richiesta.TestoLivello, livello, sizeof s.Richiesta.TestoLivello);
    if (modo == MODO_DATA_DATA) {
        s.DataRiferimento = data;
    } else {
        char oggi[4];
        base::oggi(oggi);
        s.DataRiferimento = core::caricaInt32(oggi);
    }
    return s;
}

void consegna(const ac::StrutturaPagaLivello& s, char* primo, char* secondo) {
    if (primo != nullptr) std::memcpy(primo, s.PagaBase, sizeof s.PagaBase);
    if (secondo != nullptr) std::memcpy(secondo, s.Contingenza, sizeof s.Contingenza);
}

}  // namespace

int fnPagaLivelloContrattuale(int progressivo, const char* livello, char* primo, char* secondo,
                              const char* contratto, int32_t data, int modo) {
    if (primo != nullptr) core::Dec{}.salva(primo, 7);
    if (secondo != nullptr) core::Dec{}.salva(secondo, 7);
    if (contratto == nullptr) return ac::TABCO_RICHIESTA_ERRATA;
    ac::StrutturaPagaLivello s = richiesta(contratto, 'N', progressivo, livello, data, modo);
    int32_t esito = 0;
    ac::sbCalcolaPagaLivelloContrattualeW32(&s, 0, &esito);
    consegna(s, primo, secondo);
    return esito;
}

int fnPagaLivelloApprendista(const char* /*ditta*/, const char* /*busta*/,
                             const char* /*altriDati*/, const char* /*conguaglio*/,
                             const char* /*rbuste*/, const char* anagrafica, const char* contratto,
                             int32_t data, int modo, int /*valore*/, int /*esteso*/, char* primo,
                             char* secondo) {
    if (primo != nullptr) core::Dec{}.salva(primo, 7);
    if (secondo != nullptr) core::Dec{}.salva(secondo, 7);
    if (contratto == nullptr || anagrafica == nullptr) return ac::TABCO_RICHIESTA_ERRATA;
    ac::StrutturaPagaLivello s =
        richiesta(contratto, 'A', pds::intero(anagrafica, dip::DIP_PROGRESSIVO_LIVELLO),
                  pds::posto(anagrafica, dip::DIP_LIVELLO_QUALIFICA), data, modo);
    int32_t esito = 0;
    ac::sbCalcolaPagaLivelloApprendistaW32(&s, &esito);
    consegna(s, primo, secondo);
    return esito;
}

int fnLeggiLivelloDaProgressivo(int progressivo, const char* contratto, char genere, char* uscita) {
    if (contratto == nullptr || uscita == nullptr || progressivo == 0) return 0;
    ac::StrutturaArchTabco s;
    ac::sbImpostaStruttura_ArchTabcoW32(&s, CARTELLA_TABELLE, pds::lettera(contratto, tc::TC_TIPO),
                                        pds::intero(contratto, tc::TC_CONTRATTO_NUMERO),
                                        pds::lettera(contratto, tc::TC_LIVELLO), genere);
    return ac::fnLetturaLivelloDaProgressivoW32(&s, progressivo, uscita) == 1 ? 1 : 0;
}

}  // namespace kal::payslip
