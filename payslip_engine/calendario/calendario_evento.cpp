#include "payslip_engine/calendario/calendario_evento.hpp"

#include <cstring>
#include <span>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/riepilogo_presenze.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/calenda.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/infor.hpp"
#include "platform/descriptors/pag/orari.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/festivita_calendario.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace cal = pds::calenda;
namespace dip = pds::dip;
namespace inf = pds::infor;
namespace orr = pds::orari;
namespace tc = pds::tabco;

constexpr const char* ARCHIVIO_CALENDA = "/usr/pag/base/calenda";
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

// The calendar record of code and year, with the patron-saint holiday of `mese` applied for the
// employee master `anagrafica` (the context's when not given); false when the archive or the
// record is missing. A missing record is not reported (the callers count nothing then); an
// archive that cannot be opened is, when `segnalaApertura` asks for it.
bool leggiCalendario(CalcoloBustaContext* ctx, int codice, int anno, int mese,
                     std::vector<char>& record, const char* anagrafica = nullptr,
                     bool segnalaApertura = false) {
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) {
        if (segnalaApertura) sbErroreAperturaArchivio(ARCHIVIO_CALENDA, calenda.errore());
        return false;
    }
    record.assign(static_cast<std::size_t>(std::max(calenda.lunghezzaRecord(), DIMENSIONE_RECORD)),
                  '\0');
    pds::setIntero(record.data(), cal::CA_CODICE, codice);
    pds::setIntero(record.data(), cal::CA_ANNO, anno);
    const std::span<char> immagine(record.data(),
                                   static_cast<std::size_t>(calenda.lunghezzaRecord()));
    if (calenda.leggiEsatto(immagine) != 0) return false;
    labor::svc5::sbSettaFestivitaSantoPatronoW32(
        record.data(), ctx->recordDitta, mese,
        anagrafica != nullptr ? anagrafica : ctx->anagraficaDipendente, -1, -1);
    return true;
}

// The calendar of the employee in year `anno` next to the context's, for the grid of `mese`: its
// code comes from the employee's master of that year, and its patron-saint holiday is applied
// with that master; when that master cannot be read the code stays `codice` and the holiday is
// applied with no master's own day.
bool leggiCalendarioAltroAnno(CalcoloBustaContext* ctx, int codice, int anno, int mese,
                              std::vector<char>& record) {
    std::vector<char> anagrafica(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, '\0');
    const bool letta =
        labor::files::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), anno, pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO),
            labor::files::MODO_LEGGI, 1) == 0;
    if (letta)
        codice = fnCodiceCalendarioDipendente(
            ctx, pds::intero(anagrafica.data(), dip::DIP_CODICE_ORARIO));
    else
        pds::recordVuoto(dip::tracciato, anagrafica.data());
    return leggiCalendario(ctx, codice, anno, mese, record, anagrafica.data());
}

// The day letters of month `mese` of a calendar record (the cells of its grid that are days).
int giorniDelMese(const char* record, int mese, char* verso) {
    const char* celle = pds::posto(record, cal::CA_GRIGLIA, mese - 1);
    int n = 0;
    for (int i = 0; i < cal::CELLE_MESE; ++i)
        if (celle[i] != 'N' && celle[i] != '\0') verso[n++] = celle[i];
    return n;
}

// The timetable record of the employee in a month: the attendance summary's, else the master's;
// false when there is none.
bool leggiOrario(const CalcoloBustaContext* ctx, int dipendente, int anno, int mese,
                 std::vector<char>& record) {
    std::vector<char> ripres(DIMENSIONE_RECORD, '\0');
    int codice = fnLeggiRipres(dipendente, anno, mese, ripres.data());
    if (codice == 0) codice = pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO);
    if (codice == 0) return false;
    isam::ArchivioAperto orari(ARCHIVIO_ORARI, 'r', 'm');
    if (!orari) return false;
    record.assign(static_cast<std::size_t>(std::max(orari.lunghezzaRecord(), DIMENSIONE_RECORD)),
                  '\0');
    pds::setLettera(record.data(), orr::OR_TIPO, 'A');
    pds::setIntero(record.data(), orr::OR_CODICE, codice);
    return orari.leggiEsatto(std::span<char>(
               record.data(), static_cast<std::size_t>(orari.lunghezzaRecord()))) == 0;
}

int lunghezzaTurno(const std::vector<char>& orario) {
    const int n = pds::intero(orario.data(), orr::OR_LUNGHEZZA_TURNO);
    return n > 0 && n <= orr::GIORNI_TURNO ? n : 0;
}

}  // namespace

namespace {

// The day letters of the month before and of the month, and with `treMesi` those of the month
// after as well, in a text of `lunghezza` characters.
int leggiGiorniCalendario(CalcoloBustaContext* ctx, char* testo, int anno, int mese, bool treMesi) {
    if (mese < 1 || mese > 12) return -2;
    const int codice = fnCodiceCalendarioDipendente(
        ctx, pds::intero(ctx->anagraficaDipendente, dip::DIP_CODICE_ORARIO));
    std::vector<char> record;
    if (!leggiCalendario(ctx, codice, anno, mese, record, nullptr, true)) return -2;
    const int annoPrima = mese == 1 ? anno - 1 : anno;
    const int mesePrima = mese == 1 ? 12 : mese - 1;
    const int lunghezzaPrima = fnGiorniMese(mesePrima, annoPrima);
    std::memset(testo, ' ',
                treMesi ? LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO : LUNGHEZZA_GIORNI_CALENDARIO);
    char giorni[cal::CELLE_MESE];
    {
        // The year before has its own record for January; without it the month before stays
        // blank, so that the days of the month keep their positions. The patron-saint holiday of
        // the month before is the one of its own month.
        std::vector<char> precedente;
        if (mese == 1 ? leggiCalendarioAltroAnno(ctx, codice, annoPrima, mesePrima, precedente)
                      : leggiCalendario(ctx, codice, annoPrima, mesePrima, precedente)) {
            const int n = giorniDelMese(precedente.data(), mesePrima, giorni);
            std::memcpy(testo + 1, giorni, static_cast<std::size_t>(std::min(n, lunghezzaPrima)));
        }
    }
    const int n = giorniDelMese(record.data(), mese, giorni);
    std::memcpy(testo + 1 + lunghezzaPrima, giorni, static_cast<std::size_t>(n));
    if (treMesi) {
        // December's month after is January of the next year's record; without it the month
        // after stays blank.
        const int annoDopo = mese == 12 ? anno + 1 : anno;
        const int meseDopo = mese == 12 ? 1 : mese + 1;
        std::vector<char> successivo;
        if (mese == 12 ? leggiCalendarioAltroAnno(ctx, codice, annoDopo, meseDopo, successivo)
                       : leggiCalendario(ctx, codice, annoDopo, meseDopo, successivo)) {
            const int g = giorniDelMese(successivo.data(), meseDopo, giorni);
            std::memcpy(testo + 1 + lunghezzaPrima + fnGiorniMese(mese, anno), giorni,
                        static_cast<std::size_t>(std::min(g, fnGiorniMese(meseDopo, annoDopo))));
        }
    }
    return lunghezzaPrima;
}

}  // namespace

namespace {

// The week of the month two months before put in front of the `conservati` letters of a text of
// `lunghezza` characters.
int premettiSettimana(CalcoloBustaContext* ctx, int codice, int mese, int anno, char* testo,
                      int lunghezza, int conservati) {
    if (mese < 1 || mese > 12) return 0;
    const int meseSettimana = mese > 2 ? mese - 2 : mese + 10;
    const int annoSettimana = mese > 2 ? anno : anno - 1;
    const int calendario = fnCodiceCalendarioDipendente(ctx, codice);
    isam::ArchivioAperto calenda(ARCHIVIO_CALENDA, 'r', 'm');
    if (!calenda) return 0;
    std::vector<char> record(
        static_cast<std::size_t>(std::max(calenda.lunghezzaRecord(), DIMENSIONE_RECORD)), '\0');
    pds::setIntero(record.data(), cal::CA_CODICE, calendario);
    pds::setIntero(record.data(), cal::CA_ANNO, annoSettimana);
    char settimana[7];
    int n = 0;
    if (calenda.leggiEsatto(std::span<char>(
            record.data(), static_cast<std::size_t>(calenda.lunghezzaRecord()))) == 0) {
        labor::svc5::sbSettaFestivitaSantoPatronoW32(record.data(), ctx->recordDitta, meseSettimana,
                                                     ctx->anagraficaDipendente, -1, -1);
        // The last row whose Monday is a day of the month, up to its first cell outside it.
        const char* celle = pds::posto(record.data(), cal::CA_GRIGLIA, meseSettimana - 1);
        for (int riga = cal::CELLE_MESE / 7 - 1; riga >= 0 && n == 0; --riga) {
            const char* r = celle + riga * 7;
            if (r[0] == 'N' || r[0] == '\0') continue;
            while (n < 7 && r[n] != 'N' && r[n] != '\0') {
                settimana[n] = r[n];
                ++n;
            }
        }
    }
    const int tenuti = std::min(conservati, lunghezza - 1 - n);
    std::vector<char> vecchi(testo + 1, testo + 1 + tenuti);
    std::memset(testo, ' ', static_cast<std::size_t>(lunghezza));
    std::memcpy(testo + 1, settimana, static_cast<std::size_t>(n));
    std::memcpy(testo + 1 + n, vecchi.data(), vecchi.size());
    return n;
}

}  // namespace

int fnPremettiSettimanaDueMesiPrima(CalcoloBustaContext* ctx, int codice, int mese, int anno,
                                    char* testo) {
    return premettiSettimana(ctx, codice, mese, anno, testo, LUNGHEZZA_GIORNI_CALENDARIO, 84);
}

int fnPremettiSettimanaDueMesiPrimaEsteso(CalcoloBustaContext* ctx, int codice, int mese, int anno,
                                          char* testo) {
    return premettiSettimana(ctx, codice, mese, anno, testo, LUNGHEZZA_GIORNI_TRE_MESI_CALENDARIO,
                             126);
}

int fnLeggiGiornoCalendario(CalcoloBustaContext* ctx, char* testo, int anno, int mese) {
    return leggiGiorniCalendario(ctx, testo, anno, mese, false);
}

int fnLeggiGiorniTreMesiCalendario(CalcoloBustaContext* ctx, char* testo, int anno, int mese) {
    return leggiGiorniCalendario(ctx, testo, anno, mese, true);
}

void sbMesePrecedenteEGiorni(CalcoloBustaContext* ctx, const char* prospetto, char* testo, int anno,
                             int mese) {
    const int annoPrima = mese == 1 ? anno - 1 : anno;
    const int mesePrima = mese == 1 ? 12 : mese - 1;
    const int l = fnGiorniMese(mesePrima, annoPrima);
    sbMarcaGiorniOrario(ctx, prospetto, testo, annoPrima, mesePrima, 1, l);
    sbMarcaGiorniOrario(ctx, prospetto, testo, anno, mese, l + 1, l + fnGiorniMese(mese, anno));
}

void sbMarcaGiorniOrario(CalcoloBustaContext* ctx, const char* prospetto, char* testo, int anno,
                         int mese, int primo, int ultimo) {
    if (primo < 1 || ultimo >= LUNGHEZZA_GIORNI_CALENDARIO || primo > ultimo) return;
    std::vector<char> orario;
    if (!leggiOrario(ctx, pds::intero(prospetto, inf::IF_DIPENDENTE), anno, mese, orario)) return;
    const int ciclo = lunghezzaTurno(orario);
    if (ciclo == 0) return;
    const char* a = ctx->anagraficaDipendente;
    // The cycle day of the month's first day, stored one-based; negative counts from the end.
    const int inizio = pds::intero(a, dip::DIP_INIZIO_TURNO, mese - 1);
    int n = inizio > 0 ? (inizio - 1) % ciclo : inizio < 0 ? ((inizio % ciclo) + ciclo) % ciclo : 0;

    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    pds::setLettera(contratto.data(), tc::TC_TIPO, '3');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO),
                pds::posto(a, dip::DIP_CONTRATTO_TABCO), 2);
    pds::setLettera(contratto.data(), tc::TC_LIVELLO, 'I');
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '3', ARCHIVIO_TABCO, contratto.data(), 1) != 1)
        pds::setLettera(contratto.data(), tc::TC_GIORNI_CONTATI_QUALIFICA_A, ' ');

    int da = primo;
    // Hired in the month: the cycle day belongs to the hiring day, and the days before it run
    // backwards through the cycle.
    const int32_t assunzione = pds::data(a, dip::DIP_DATA_ASSUNZIONE);
    if (assunzione > 0) {
        const core::DataCivile c = core::dataDaNumero(assunzione);
        if (c.anno == anno && c.mese == mese && primo + c.giorno - 1 <= ultimo) {
            const int giornoAssunzione = primo + c.giorno - 1;
            int k = n;
            for (int p = giornoAssunzione; p >= primo; --p) {
                sbMarcaGiorno(ctx, testo, orario.data(), contratto.data(), k, p);
                k = k == 0 ? ciclo - 1 : k - 1;
            }
            da = giornoAssunzione + 1;
            n = (n + 1) % ciclo;
        }
    }
    for (int p = da; p <= ultimo; ++p) {
        sbMarcaGiorno(ctx, testo, orario.data(), contratto.data(), n, p);
        n = (n + 1) % ciclo;
    }
}

void sbMarcaGiorno(CalcoloBustaContext* ctx, char* testo, const char* orario, const char* contratto,
                   int posizioneTurno, int posizione) {
    if (posizioneTurno < 0 || posizioneTurno >= orr::GIORNI_TURNO) return;
    char& t = testo[posizione];
    const bool lavora = !pds::dec(orario, orr::OR_ORE_GIORNO, posizioneTurno).zero();
    const char* a = ctx->anagraficaDipendente;
    if (lavora) {
        if (t == 'S') {
            t = 'X';
        } else if (t == 'D') {
            t = 'Y';
        } else if (t == 'E') {
            const bool seiGiorni = pds::lettera(a, dip::DIP_CLASSE_ORARIO) == '3' &&
                                   pds::lettera(a, dip::DIP_MODO_RIPROPORZIONE) == 'S';
            const bool artigiano =
                ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A' &&
                pds::lettera(contratto, tc::TC_GIORNI_CONTATI_QUALIFICA_A) == '1';
            if (seiGiorni || artigiano ||
                fnOrarioContrattualeDipendente(ctx, ctx->recordBusta) == 0)
                t = 'Y';
        }
    } else if (t == 'C' || t == 'L' || t == 'R') {
        t = pds::lettera(orario, orr::OR_RIPOSO, posizioneTurno) == 'S' ? 'K' : 'Z';
    } else if (t == 'F') {
        t = 'W';
    }
}

int fnOrarioContrattualeDipendente(CalcoloBustaContext* ctx, const char* busta) {
    const char* a = ctx->anagraficaDipendente;
    std::vector<char> orario;
    const int dipendente = busta != nullptr ? pds::intero(busta, pds::buste::BU_DIPENDENTE)
                                            : pds::intero(a, dip::DIP_NUMERO);
    if (!leggiOrario(ctx, dipendente, ctx->annoRiferimento, ctx->meseRiferimento, orario) ||
        lunghezzaTurno(orario) == 0)
        return 0;
    std::vector<char> contratto(DIMENSIONE_RECORD, ' ');
    pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
    std::memcpy(pds::posto(contratto.data(), tc::TC_CONTRATTO), pds::posto(a, dip::DIP_CONTRATTO),
                2);
    pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(a, dip::DIP_LIVELLO));
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto.data(), 1) ==
                       1 &&
                   pds::lettera(contratto.data(), tc::TC_ORARIO_CONTRATTO) == 'N'
               ? 1
               : 0;
}

int fnIsRecordVConValoreDiverso(const char* ditta, int mese, int meseA, int meseB) {
    return pds::lettera(ditta, pds::ditte::DT_ORARIO_CALCOLATO) == 'V' && mese != meseA &&
                   mese != meseB
               ? 1
               : 0;
}

}  // namespace kal::payslip
