/*
 * Packs kind, rest flag and day class of a sheet event into one negative number, takes it apart
 * again, and reads contract-table records. Encoding goes from the event's letters to a kind and
 * from the sheet day to a class. Decoding rests on a single validity test, so a foreign number
 * gives -1 or a blank. The kind also selects the table fields, which ties several lists here to
 * one numbering. No state survives a call; each table read opens the file anew.
 */
#include "payslip_engine/presenze/codici_straordinario.hpp"

#include <algorithm>
#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/eventi.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/tabcostr.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

namespace da = pds::dipa;
namespace dip = pds::dip;
namespace ev = pds::eventi;
namespace pr = pds::pres;
namespace ts = pds::tabcostr;

constexpr int SLOT_GIORNO = 5;

// The kind of the event's overtime letters, 0 for none.
int tipoDaLettere(std::string_view lettere) {
    // The index plus one is the kind, so "MGD" gives 3. The switch in fnSabatoComeFeriale and the
    // rows of campiTipoStraordinario depend on this order.
    constexpr std::array<std::string_view, 6> tipi = {"STD", "STN", "MGD", "MGN", "LSP", "LSN"};
    for (std::size_t k = 0; k < tipi.size(); ++k)
        if (lettere == tipi[k]) return static_cast<int>(k) + 1;
    return 0;
}

int classeGiorno(const char* giorno) {
    // The holiday test comes first, so a holiday on a Saturday gets class 3 and is never
    // considered for the Saturday-as-weekday rule.
    if (fnGiornoPresenzeFestivo(giorno) == 1) return CLASSE_FESTIVO;
    const std::string_view nome = pds::testo(giorno, pr::PR_GIORNO_SETTIMANA);
    if (nome == "SAB") return CLASSE_SABATO;
    if (nome == "DOM") return CLASSE_DOMENICA;
    return CLASSE_FERIALE;
}

int codice(int tipo, int flag, int classe) {
    // Kind 2 with the rest flag on a holiday gives -(200 + 10 + 3) = -213.
    return -(100 * tipo + 10 * flag + classe);
}

}  // namespace

int fnGiornoPresenzeFestivo(const char* giorno) {
    if (pds::lettera(giorno, pr::PR_FESTIVO) != 'S') return 0;
    for (int k = 0; k < SLOT_GIORNO; ++k)
        if (pds::testo(giorno, pr::PR_MARCA_EVENTO, k) == "FES") return 1;
    return 0;
}

int fnCodiceEventoStraordinario(CalcoloBustaContext* ctx, const char* giorno, const char* evento,
                                int flag) {
    const int tipo = tipoDaLettere(pds::testo(evento, ev::EV_CLASSE_STRAORDINARIO));
    if (tipo == 0) return 0;
    // A non-zero flag is folded to 1, because a larger one would spill into the kind: 10 x 10
    // would turn kind 1 into 2.
    const int riposo = flag != 0 ? 1 : 0;
    const int classe = classeGiorno(giorno);
    // Only these Saturday cases need the table. A Saturday "STN" without rest is -201 and becomes
    // -200 when the employee's record counts Saturday as a weekday.
    if (classe == CLASSE_SABATO && tipo != 3 && tipo != 4 && fnSabatoComeFeriale(ctx, tipo) == 1)
        return codice(tipo, riposo, CLASSE_FERIALE);
    return codice(tipo, riposo, classe);
}

int fnSabatoComeFeriale(CalcoloBustaContext* ctx, int tipo) {
    const pds::Campo* marca = nullptr;
    switch (tipo) {
        case 1:
            marca = &ts::TS_SABATO_FERIALE_STD;
            break;
        case 2:
            marca = &ts::TS_SABATO_FERIALE_STN;
            break;
        case 5:
            marca = &ts::TS_SABATO_FERIALE_LSP;
            break;
        case 6:
            marca = &ts::TS_SABATO_FERIALE_LSN;
            break;
        default:
            return 0;
    }
    std::vector<char> feriale;
    // The mark is taken from the weekday record, hence 'A'. When no record is found, the Saturday
    // keeps its own class.
    if (fnLeggiTabellaStraordinariDipendente(ctx, 'A', fnCodiceStraordinariDipendente(ctx, nullptr),
                                             feriale) != 1)
        return 0;
    return pds::lettera(feriale.data(), *marca) == 'X' ? 1 : 0;
}

int fnIsCodiceStraordinario(int c) {
    // Testing the range before the sign change keeps the negation from overflowing. Numbers such
    // as -125 and -104 get through here and are refused below, for flag 2 and class 4.
    if (c > -100 || c < -613) return 0;
    const int n = -c;
    const int tipo = n / 100, flag = n / 10 % 10, classe = n % 10;
    return tipo >= 1 && tipo <= 6 && flag <= 1 && classe <= 3 ? 1 : 0;
}

int fnTipoEventoStraordinario(int c) {
    return fnIsCodiceStraordinario(c) ? -c / 100 : -1;
}

int fnClasseGiornoStraordinario(int c) {
    return fnIsCodiceStraordinario(c) ? -c % 10 : -1;
}

char fnLetteraGiornoStraordinario(int c) {
    const int classe = fnClasseGiornoStraordinario(c);
    return classe < 0 ? ' ' : static_cast<char>('A' + classe);
}

const CampiTipoStraordinario& campiTipoStraordinario(int tipo) {
    // The rows follow the kinds and the initializers follow the member order of the struct. All
    // members share one pointer type, so a swapped pair would still compile.
    static constexpr CampiTipoStraordinario campi[6] = {
        {&ts::TS_MODO_STD, &ts::TS_INIZIO_SETTIMANA_STD, &ts::TS_LOGICA_STD, &ts::TS_SOGLIE_STD,
         nullptr, &ts::TS_CAUSALI_STD, &ts::TS_SECONDE_CAUSALI_STD, &ts::TS_CAUSALI_ALTERNATIVE_STD,
         nullptr},
        {&ts::TS_MODO_STN, &ts::TS_INIZIO_SETTIMANA_STN, &ts::TS_LOGICA_STN, &ts::TS_SOGLIE_STN,
         nullptr, &ts::TS_CAUSALI_STN, &ts::TS_SECONDE_CAUSALI_STN, &ts::TS_CAUSALI_ALTERNATIVE_STN,
         nullptr},
        {&ts::TS_MODO_MGD, &ts::TS_INIZIO_SETTIMANA_MGD, &ts::TS_LOGICA_MGD, &ts::TS_SOGLIE_MGD,
         nullptr, &ts::TS_CAUSALI_MGD, nullptr, &ts::TS_CAUSALI_ALTERNATIVE_MGD, nullptr},
        {&ts::TS_MODO_MGN, &ts::TS_INIZIO_SETTIMANA_MGN, &ts::TS_LOGICA_MGN, &ts::TS_SOGLIE_MGN,
         nullptr, &ts::TS_CAUSALI_MGN, nullptr, &ts::TS_CAUSALI_ALTERNATIVE_MGN, nullptr},
        {&ts::TS_MODO_LSP, &ts::TS_INIZIO_SETTIMANA_LSP, &ts::TS_LOGICA_LSP, &ts::TS_SOGLIE_LSP,
         &ts::TS_SOGLIA_PERCENTUALE_LSP, &ts::TS_CAUSALI_LSP, nullptr, nullptr,
         &ts::TS_CAUSALI_ECCEDENZA_LSP},
        {&ts::TS_MODO_LSN, &ts::TS_INIZIO_SETTIMANA_LSN, &ts::TS_LOGICA_LSN, &ts::TS_SOGLIE_LSN,
         &ts::TS_SOGLIA_PERCENTUALE_LSN, &ts::TS_CAUSALI_LSN, nullptr, nullptr,
         &ts::TS_CAUSALI_ECCEDENZA_LSN},
    };
    // The clamp keeps the index inside the array, but the -1 of an invalid code then yields the
    // fields of kind 1, so a caller has to test validity beforehand.
    return campi[std::clamp(tipo, 1, 6) - 1];
}

int fnLeggiTabellaStraordinari(char lettera, const char* contratto, char livello, int codice,
                               std::vector<char>& record) {
    record.assign(LUNGHEZZA_TABCOSTR, '\0');
    isam::ArchivioAperto tabella(ARCHIVIO_TABCOSTR, 'r', 'm');
    if (!tabella) return 0;
    // The buffer serves twice: it carries the key fields into the search and holds the found
    // record afterwards.
    std::vector<char> chiave(static_cast<std::size_t>(tabella.lunghezzaRecord()), '\0');
    pds::setLettera(chiave.data(), ts::TS_TIPO, '2');
    pds::setTesto(chiave.data(), ts::TS_CONTRATTO, std::string_view(contratto, 2));
    pds::setLettera(chiave.data(), ts::TS_LIVELLO, livello);
    pds::setIntero(chiave.data(), ts::TS_CODICE_STRAORDINARI, codice);
    pds::setLettera(chiave.data(), ts::TS_LETTERA_GIORNO, lettera);
    if (tabella.leggiEsatto(chiave) != 0) return 0;
    // The shorter length limits the copy; after a shorter table record the rest of `record` stays
    // zero, as it does entirely on failure.
    std::copy(chiave.begin(),
              chiave.begin() + std::min<std::ptrdiff_t>(LUNGHEZZA_TABCOSTR,
                                                        static_cast<std::ptrdiff_t>(chiave.size())),
              record.begin());
    return 1;
}

int fnLeggiTabellaStraordinariDipendente(CalcoloBustaContext* ctx, char lettera, int codice,
                                         std::vector<char>& record) {
    const char* a = ctx->anagraficaDipendente;
    return fnLeggiTabellaStraordinari(lettera, pds::posto(a, dip::DIP_CONTRATTO),
                                      pds::lettera(a, dip::DIP_LIVELLO), codice, record);
}

int fnCodiceStraordinariDipendente(CalcoloBustaContext* ctx, std::vector<char>* supplementari) {
    std::vector<char> dati(static_cast<std::size_t>(da::tracciato.lunghezza), '\0');
    const char* a = ctx->anagraficaDipendente;
    const bool letto =
        labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            dati.data(), pds::intero(a, dip::DIP_ANNO), pds::intero(a, dip::DIP_NUMERO), 1, 0) == 0;
    // The code is taken before the buffer is moved away. After a failed read it is 0, and the
    // caller still receives the buffer.
    const int c = letto ? pds::intero(dati.data(), da::DA_CODICE_STRAORDINARI) : 0;
    if (supplementari != nullptr) *supplementari = std::move(dati);
    return c;
}

}  // namespace kal::payslip
