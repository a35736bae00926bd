/*
 * Works out where consecutive months lie in one string of day marks and has the timetable correct
 * each stretch. The months around the payslip's come from the arguments, the payslip's month from
 * its record, so `anno` and `mese` must name that same month for the stretches to follow on.
 */
#include "payslip_engine/calendario/marche_giorni_mesi.hpp"

#include "payslip_engine/calendario/calendario_evento.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;

struct Mese {
    int anno, mese;
};

// January steps back into the year before: 1/2024 gives 12/2023.
Mese precedente(int anno, int mese) {
    return mese == 1 ? Mese{anno - 1, 12} : Mese{anno, mese - 1};
}
Mese successivo(int anno, int mese) {
    return mese == 12 ? Mese{anno + 1, 1} : Mese{anno, mese + 1};
}

// The payslip stands for the statement the timetable marks read the employee from.
void marca(CalcoloBustaContext* ctx, const char* busta, char* marche, Mese m, int primo,
           int ultimo) {
    sbMarcaGiorniOrario(ctx, busta, marche, m.anno, m.mese, primo, ultimo);
}

}  // namespace

// For March 2024 with offset 0, February takes positions 1 to 29 and March 30 to 61, one past its
// last day.
void sbMarcaGiorniDueMesi(CalcoloBustaContext* ctx, const char* busta, char* marche, int anno,
                          int mese, int offset) {
    const Mese prima = precedente(anno, mese);
    const Mese questo{pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE)};
    const int l = fnGiorniMese(prima.mese, prima.anno);
    const int f = fnGiorniMese(questo.mese, questo.anno);
    marca(ctx, busta, marche, prima, offset + 1, offset + l);
    marca(ctx, busta, marche, questo, offset + l + 1, offset + l + 1 + f);
}

void sbMarcaGiorniTreMesi(CalcoloBustaContext* ctx, const char* busta, char* marche, int anno,
                          int mese, int offset) {
    const Mese prima = precedente(anno, mese);
    const Mese questo{pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE)};
    const Mese dopo = successivo(anno, mese);
    const int l = fnGiorniMese(prima.mese, prima.anno);
    const int f = fnGiorniMese(questo.mese, questo.anno);
    const int g = fnGiorniMese(dopo.mese, dopo.anno);
    marca(ctx, busta, marche, prima, offset + 1, offset + l);
    marca(ctx, busta, marche, questo, offset + l + 1, offset + l + 1 + f);
    // Continuing that example, April is passed as 61 to 91. Position 61 also closes March's range,
    // so April's pass comes after it.
    marca(ctx, busta, marche, dopo, offset + l + 1 + f, offset + l + 1 + f + g);
}

}  // namespace kal::payslip
