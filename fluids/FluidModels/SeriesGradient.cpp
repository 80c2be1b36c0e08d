#include "FluidModels/SeriesGradient.h"

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/FixedChebyshev.h"
#include "FluidModels/LogFunc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace VAPRIX {

namespace {

using Terms = std::array<double, SeriesGradient::kMaxTerms>;

//! sum a_k b_k, k < n, in four partial sums (independent chains of additions).
double dot(const double* a, const double* b, int n)
{
    double s0 = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < n; ++k) {
        s0 += a[k] * b[k];
    }
    return (s0 + s1) + (s2 + s3);
}

//! Two lanes of doubles: GCC and Clang map it onto one vector register.
using Lanes = double __attribute__((vector_size(16)));

void store(double* p, Lanes v)
{
    std::memcpy(p, &v, sizeof v);
}

//! Chebyshev terms are generated up to this index by the plain recurrences;
//! from there on, eight chains of T_{k+8} = 2 T_8 T_k - T_{k-8} run side by
//! side in vector registers.
constexpr int kHead = 16;
constexpr int kChains = 8;

static_assert(SeriesGradient::kMaxTerms % kChains == 0 && SeriesGradient::kMaxTerms >= kHead,
              "term arrays hold whole blocks of chains");

//! T_0(t) .. T_7(t): T_2 and T_3 by the plain recurrence, the rest with
//! the stride 2 (T_{k+2} = 2 T_2 T_k - T_{k-2}).
struct FirstTerms {
    double T[8];
};

__attribute__((always_inline)) inline FirstTerms first_terms(double t)
{
    const double t2 = 2.0 * t * t - 1.0;
    const double t3 = 2.0 * t * t2 - t;
    const double c2 = 2.0 * t2;
    const double t4 = c2 * t2 - 1.0;
    const double t5 = c2 * t3 - t;
    return {{1.0, t, t2, t3, t4, t5, c2 * t4 - t2, c2 * t5 - t3}};
}

//! T_0(t) .. T_15(t) in pairs (lanes k hold T_2k, T_2k+1), and with the
//! slopes the derivatives T_k'(t) alike, by T_{k+s} = 2 T_s T_k - T_{k-s}
//! with the stride s doubling from 2 to 4 (the identity 2 T_a T_b =
//! T_{a+b} + T_{a-b}, as stable as the plain recurrence): a chain of six
//! steps instead of fourteen. The terms stay in registers: the chains that
//! continue them start from these lanes, never from a reload of values
//! stored one by one (a load spanning two fresh stores stalls).
struct Head {
    Lanes T[kHead / 2];
    Lanes D[kHead / 2];
};

template <bool kSlopes>
__attribute__((always_inline)) inline Head chebyshev_head(double t)
{
    Head h;
    const FirstTerms f = first_terms(t);
    const double t2 = f.T[2];
    const double t3 = f.T[3];
    const double t4 = f.T[4];
    const double t5 = f.T[5];
    const double c2 = 2.0 * t2;
    const double c4 = 2.0 * t4;
    const Lanes two_T4 = {c4, c4};
    h.T[0] = Lanes{1.0, t};
    h.T[1] = Lanes{t2, t3};
    h.T[2] = Lanes{t4, t5};
    h.T[3] = Lanes{f.T[6], f.T[7]};
    // T_{k+4} = 2 T_4 T_k - T_{k-4}, two at a time.
    h.T[4] = two_T4 * h.T[2] - h.T[0];
    h.T[5] = two_T4 * h.T[3] - h.T[1];
    h.T[6] = two_T4 * h.T[4] - h.T[2];
    h.T[7] = two_T4 * h.T[5] - h.T[3];
    if constexpr (kSlopes) {
        const double d2 = 4.0 * t;
        const double d3 = 2.0 * t2 + 2.0 * t * d2 - 1.0;
        const double c2_t = 2.0 * d2;
        const double d4 = c2_t * t2 + c2 * d2;
        const double d5 = c2_t * t3 + c2 * d3 - 1.0;
        const double d6 = c2_t * t4 + c2 * d4 - d2;
        const double d7 = c2_t * t5 + c2 * d5 - d3;
        const double c4_t = 2.0 * d4;
        const Lanes two_D4 = {c4_t, c4_t};
        h.D[0] = Lanes{0.0, 1.0};
        h.D[1] = Lanes{d2, d3};
        h.D[2] = Lanes{d4, d5};
        h.D[3] = Lanes{d6, d7};
        h.D[4] = two_D4 * h.T[2] + two_T4 * h.D[2] - h.D[0];
        h.D[5] = two_D4 * h.T[3] + two_T4 * h.D[3] - h.D[1];
        h.D[6] = two_D4 * h.T[4] + two_T4 * h.D[4] - h.D[2];
        h.D[7] = two_D4 * h.T[5] + two_T4 * h.D[5] - h.D[3];
    }
    return h;
}

//! T_0(t) .. T_{n-1}(t) (and up to the next whole block of eight beyond,
//! which the sums do not read).
void chebyshev_values(int n, double t, double* T)
{
    const Head h = chebyshev_head<false>(t);
    for (int k = 0; k < kHead / 2; ++k) {
        store(T + 2 * k, h.T[k]);
    }
    const Lanes c = {2.0 * h.T[4][0], 2.0 * h.T[4][0]};
    Lanes p0 = h.T[0], p1 = h.T[1], p2 = h.T[2], p3 = h.T[3];
    Lanes q0 = h.T[4], q1 = h.T[5], q2 = h.T[6], q3 = h.T[7];
    for (int k = kHead; k < n; k += kChains) {
        const Lanes r0 = c * q0 - p0;
        const Lanes r1 = c * q1 - p1;
        const Lanes r2 = c * q2 - p2;
        const Lanes r3 = c * q3 - p3;
        store(T + k, r0);
        store(T + k + 2, r1);
        store(T + k + 4, r2);
        store(T + k + 6, r3);
        p0 = q0, p1 = q1, p2 = q2, p3 = q3;
        q0 = r0, q1 = r1, q2 = r2, q3 = r3;
    }
}

//! T_0(t) .. T_{n-1}(t) and their derivatives T_k'(t), generated as in
//! `chebyshev_values`; the derivatives follow
//! T'_{k+8} = 2 T_8' T_k + 2 T_8 T_k' - T'_{k-8}.
void chebyshev_terms(int n, double t, Terms& terms, Terms& slopes)
{
    double* T = terms.data();
    double* D = slopes.data();
    const Head h = chebyshev_head<true>(t);
    for (int k = 0; k < kHead / 2; ++k) {
        store(T + 2 * k, h.T[k]);
        store(D + 2 * k, h.D[k]);
    }
    const Lanes c = {2.0 * h.T[4][0], 2.0 * h.T[4][0]};
    const Lanes c_t = {2.0 * h.D[4][0], 2.0 * h.D[4][0]};
    Lanes p0 = h.T[0], p1 = h.T[1], p2 = h.T[2], p3 = h.T[3];
    Lanes q0 = h.T[4], q1 = h.T[5], q2 = h.T[6], q3 = h.T[7];
    Lanes dp0 = h.D[0], dp1 = h.D[1], dp2 = h.D[2], dp3 = h.D[3];
    Lanes dq0 = h.D[4], dq1 = h.D[5], dq2 = h.D[6], dq3 = h.D[7];
    for (int k = kHead; k < n; k += kChains) {
        const Lanes r0 = c * q0 - p0;
        const Lanes r1 = c * q1 - p1;
        const Lanes r2 = c * q2 - p2;
        const Lanes r3 = c * q3 - p3;
        const Lanes dr0 = c_t * q0 + c * dq0 - dp0;
        const Lanes dr1 = c_t * q1 + c * dq1 - dp1;
        const Lanes dr2 = c_t * q2 + c * dq2 - dp2;
        const Lanes dr3 = c_t * q3 + c * dq3 - dp3;
        store(T + k, r0);
        store(T + k + 2, r1);
        store(T + k + 4, r2);
        store(T + k + 6, r3);
        store(D + k, dr0);
        store(D + k + 2, dr1);
        store(D + k + 4, dr2);
        store(D + k + 6, dr3);
        p0 = q0, p1 = q1, p2 = q2, p3 = q3;
        q0 = r0, q1 = r1, q2 = r2, q3 = r3;
        dp0 = dq0, dp1 = dq1, dp2 = dq2, dp3 = dq3;
        dq0 = dr0, dq1 = dr1, dq2 = dr2, dq3 = dr3;
    }
}

//! Four lanes of doubles: one register where the processor has 256-bit
//! vectors, two 128-bit registers otherwise, with the same operations on
//! every lane either way (so the same sums, bit for bit).
using Lanes4 = double __attribute__((vector_size(32)));

//! Four lanes read from doubles of any alignment (the type may alias them).
using Unaligned4 = double __attribute__((vector_size(32), aligned(8), may_alias));

//! Four lanes as one vector: one register where the processor has 256-bit
//! vectors. No function takes or returns such a vector by value, whose
//! calling convention would depend on the target.
struct WideLanes {
    using V = Lanes4;
    static const Unaligned4& load(const double* p) { return *reinterpret_cast<const Unaligned4*>(p); }
    static double first(const V& v) { return v[0]; }
    static double sum(const V& v) { return (v[0] + v[1]) + (v[2] + v[3]); }
};

//! Four lanes as two 128-bit vectors, for processors without wider ones
//! (where the compiler's own split of a 256-bit vector goes through memory):
//! the same operations on every lane as `WideLanes`, so the same sums, bit
//! for bit. A plain aggregate (built from four numbers or two vectors, and
//! like the wide vector never read before it is set): clang emits no
//! definition of a constructor that only the functions built for each
//! processor use.
struct LanePair {
    Lanes lo;
    Lanes hi;
};

LanePair operator*(const LanePair& a, const LanePair& b)
{
    return {a.lo * b.lo, a.hi * b.hi};
}

LanePair operator+(const LanePair& a, const LanePair& b)
{
    return {a.lo + b.lo, a.hi + b.hi};
}

LanePair operator-(const LanePair& a, const LanePair& b)
{
    return {a.lo - b.lo, a.hi - b.hi};
}

LanePair& operator+=(LanePair& a, const LanePair& b)
{
    a.lo += b.lo;
    a.hi += b.hi;
    return a;
}

struct NarrowLanes {
    using V = LanePair;
    static V load(const double* p)
    {
        V v;
        std::memcpy(&v.lo, p, sizeof v.lo);
        std::memcpy(&v.hi, p + 2, sizeof v.hi);
        return v;
    }
    static double first(const V& v) { return v.lo[0]; }
    static double sum(const V& v) { return (v.lo[0] + v.lo[1]) + (v.hi[0] + v.hi[1]); }
};

//! Terms per block of the curve sums: sixteen chains of T_{k+16} =
//! 2 T_16 T_k - T_{k-16} run side by side, four lanes to a vector. A curve's
//! coefficients are padded with zeros to whole blocks, at least two.
constexpr int kCurveBlock = 16;

//! sum_k c_jk T_k(t) for `kCount` curves j of the same argument t, their
//! coefficients c_j padded to n_j terms (whole blocks, at least two): the
//! terms are generated once and added to each sum as they come, never
//! stored. T_0 .. T_31 come from the recurrences with strides doubling from
//! 1 to 8 (the identity 2 T_a T_b = T_{a+b} + T_{a-b}, as stable as the plain
//! recurrence), then sixteen at a time: a chain of about a dozen dependent
//! steps for 120 terms, where the plain recurrence or Clenshaw's takes 120.
//! The sums against each curve run in two partial sums of four lanes,
//! reduced in a fixed order. `Ops` gives the four lanes (`WideLanes` or
//! `NarrowLanes`, the same values either way).
template <typename Ops, int kCount>
__attribute__((always_inline)) inline void curve_sums(double t, const double* const* c, const int* n, int n_max,
                                                      double* out)
{
    using V = typename Ops::V;
    const FirstTerms f = first_terms(t);
    const double c4 = 2.0 * f.T[4];
    const V two_T4 = V{c4, c4, c4, c4};
    // p: T_0 .. T_15, q: T_16 .. T_31, four to a vector.
    V p0 = V{1.0, t, f.T[2], f.T[3]};
    V p1 = V{f.T[4], f.T[5], f.T[6], f.T[7]};
    V p2 = two_T4 * p1 - p0;
    V p3 = two_T4 * p2 - p1;
    const double c8 = 2.0 * Ops::first(p2);
    const V two_T8 = V{c8, c8, c8, c8};
    V q0 = two_T8 * p2 - p0;
    V q1 = two_T8 * p3 - p1;
    V q2 = two_T8 * q0 - p2;
    V q3 = two_T8 * q1 - p3;
    V even[kCount];
    V odd[kCount];
    for (int j = 0; j < kCount; ++j) {
        const double* cj = c[j];
        even[j] = p0 * Ops::load(cj) + p2 * Ops::load(cj + 8);
        odd[j] = p1 * Ops::load(cj + 4) + p3 * Ops::load(cj + 12);
        even[j] += q0 * Ops::load(cj + 16) + q2 * Ops::load(cj + 24);
        odd[j] += q1 * Ops::load(cj + 20) + q3 * Ops::load(cj + 28);
    }
    const double c16 = 2.0 * Ops::first(q0);
    const V two_T16 = V{c16, c16, c16, c16};
    for (int k = 2 * kCurveBlock; k < n_max; k += kCurveBlock) {
        const V r0 = two_T16 * q0 - p0;
        const V r1 = two_T16 * q1 - p1;
        const V r2 = two_T16 * q2 - p2;
        const V r3 = two_T16 * q3 - p3;
        for (int j = 0; j < kCount; ++j) {
            if (k < n[j]) {
                const double* cj = c[j] + k;
                even[j] += r0 * Ops::load(cj) + r2 * Ops::load(cj + 8);
                odd[j] += r1 * Ops::load(cj + 4) + r3 * Ops::load(cj + 12);
            }
        }
        p0 = q0, p1 = q1, p2 = q2, p3 = q3;
        q0 = r0, q1 = r1, q2 = r2, q3 = r3;
    }
    for (int j = 0; j < kCount; ++j) {
        out[j] = Ops::sum(even[j] + odd[j]);
    }
}

//! `curve_sums` of `count` curves (1 to `SeriesGradient::kMaxCurves`) in the
//! lanes of `Ops`.
template <typename Ops>
__attribute__((always_inline)) inline void curve_sums_of(double t, const double* const* c, const int* n, int count,
                                                         int n_max, double* out)
{
    switch (count) {
    case 1: curve_sums<Ops, 1>(t, c, n, n_max, out); break;
    case 2: curve_sums<Ops, 2>(t, c, n, n_max, out); break;
    case 3: curve_sums<Ops, 3>(t, c, n, n_max, out); break;
    default: curve_sums<Ops, 4>(t, c, n, n_max, out); break;
    }
}

//! `curve_sums_of` `count` curves, the longest of n_max terms, in 256-bit
//! vectors where the processor has them (chosen when the program loads),
//! else in 128-bit ones: the same sums bit for bit.
__attribute__((target("default"))) void curve_sums(double t, const double* const* c, const int* n, int count, int n_max,
                                                   double* out)
{
    curve_sums_of<NarrowLanes>(t, c, n, count, n_max, out);
}

__attribute__((target("avx"))) void curve_sums(double t, const double* const* c, const int* n, int count, int n_max,
                                               double* out)
{
    curve_sums_of<WideLanes>(t, c, n, count, n_max, out);
}

//! Eight rows of `row_sums` from `column` (the first of them in column 0)
//! of the first matrix and, with `kTwo`, from `column2` of the second: their
//! sums against a and, with `kSlopes`, against b, in one pass over j.
//! Inlined into each build of `row_sums`, so it runs on the vectors chosen
//! there.
template <bool kSlopes, bool kTwo>
__attribute__((always_inline)) inline void eight_row_sums(const double* column, const double* column2, int n, int m,
                                                          const double* a, const double* b, double* const out[4])
{
    Lanes4 sa0 = {0.0, 0.0, 0.0, 0.0};
    Lanes4 sa1 = sa0;
    Lanes4 sb0 = sa0;
    Lanes4 sb1 = sa0;
    Lanes4 ta0 = sa0;
    Lanes4 ta1 = sa0;
    Lanes4 tb0 = sa0;
    Lanes4 tb1 = sa0;
    for (int j = 0; j < m; ++j, column += n) {
        Lanes4 c0;
        Lanes4 c1;
        __builtin_memcpy(&c0, column, sizeof c0);
        __builtin_memcpy(&c1, column + 4, sizeof c1);
        const Lanes4 aj = {a[j], a[j], a[j], a[j]};
        sa0 += c0 * aj;
        sa1 += c1 * aj;
        Lanes4 d0;
        Lanes4 d1;
        if constexpr (kTwo) {
            __builtin_memcpy(&d0, column2, sizeof d0);
            __builtin_memcpy(&d1, column2 + 4, sizeof d1);
            column2 += n;
            ta0 += d0 * aj;
            ta1 += d1 * aj;
        }
        if constexpr (kSlopes) {
            const Lanes4 bj = {b[j], b[j], b[j], b[j]};
            sb0 += c0 * bj;
            sb1 += c1 * bj;
            if constexpr (kTwo) {
                tb0 += d0 * bj;
                tb1 += d1 * bj;
            }
        }
    }
    __builtin_memcpy(out[0], &sa0, sizeof sa0);
    __builtin_memcpy(out[0] + 4, &sa1, sizeof sa1);
    if constexpr (kSlopes) {
        __builtin_memcpy(out[1], &sb0, sizeof sb0);
        __builtin_memcpy(out[1] + 4, &sb1, sizeof sb1);
    }
    if constexpr (kTwo) {
        __builtin_memcpy(out[2], &ta0, sizeof ta0);
        __builtin_memcpy(out[2] + 4, &ta1, sizeof ta1);
        if constexpr (kSlopes) {
            __builtin_memcpy(out[3], &tb0, sizeof tb0);
            __builtin_memcpy(out[3] + 4, &tb1, sizeof tb1);
        }
    }
}

//! All n = 8 kBlocks row sums of two column-major matrices C and C2 against
//! a (values alone of two surfaces in the last steps of a Newton search, or
//! an isoline's coefficients and their slopes), every block in
//! one pass over j: independent chains of additions side by side instead
//! of one block after another, each sum still over j in order (the same
//! sums, bit for bit, as `eight_row_sums`).
template <int kBlocks>
__attribute__((always_inline)) inline void two_value_row_sums(const double* C, const double* C2, int m, const double* a,
                                                              double* const out[4])
{
    constexpr int n = 8 * kBlocks;
    constexpr int lanes = 2 * kBlocks;
    Lanes4 s[lanes];
    Lanes4 t[lanes];
#pragma GCC unroll 8
    for (int k = 0; k < lanes; ++k) {
        s[k] = Lanes4{0.0, 0.0, 0.0, 0.0};
        t[k] = s[k];
    }
    for (int j = 0; j < m; ++j, C += n, C2 += n) {
        const Lanes4 aj = {a[j], a[j], a[j], a[j]};
#pragma GCC unroll 8
        for (int k = 0; k < lanes; ++k) {
            Lanes4 c;
            Lanes4 d;
            __builtin_memcpy(&c, C + 4 * k, sizeof c);
            __builtin_memcpy(&d, C2 + 4 * k, sizeof d);
            s[k] += c * aj;
            t[k] += d * aj;
        }
    }
#pragma GCC unroll 8
    for (int k = 0; k < lanes; ++k) {
        __builtin_memcpy(out[0] + 4 * k, &s[k], sizeof s[k]);
        __builtin_memcpy(out[2] + 4 * k, &t[k], sizeof t[k]);
    }
}

//! Row sums of a column-major n x m matrix C (n a whole number of eight-row
//! blocks, the surfaces' rows padded with zeros) against the y terms:
//! rows_a_i = sum_j C_ij a_j and, when `b` is not null, rows_b_i =
//! sum_j C_ij b_j; with a second matrix `C2` of the same shape (null for
//! none) its sums alike, all in one pass over the columns, eight rows at a
//! time in vector registers. Each sum runs over j in order. Built for 256-bit
//! vectors as well, chosen when the program loads. `out` holds the rows of C
//! against a and b, then those of C2.
__attribute__((target_clones("avx", "default"))) void row_sums(const double* C, const double* C2, int n, int m,
                                                               const double* a, const double* b, double* const out[4])
{
    const bool slopes = b != nullptr;
    const bool two = C2 != nullptr;
    if (two && !slopes && n == 16) {
        two_value_row_sums<2>(C, C2, m, a, out);
        return;
    }
    if (two && !slopes && n == 24) {
        two_value_row_sums<3>(C, C2, m, a, out);
        return;
    }
    for (int i = 0; i < n; i += 8) {
        double* const block[4] = {out[0] + i, slopes ? out[1] + i : nullptr, two ? out[2] + i : nullptr,
                                  two && slopes ? out[3] + i : nullptr};
        const double* second = two ? C2 + i : nullptr;
        if (slopes && two) {
            eight_row_sums<true, true>(C + i, second, n, m, a, b, block);
        } else if (slopes) {
            eight_row_sums<true, false>(C + i, second, n, m, a, b, block);
        } else if (two) {
            eight_row_sums<false, true>(C + i, second, n, m, a, b, block);
        } else {
            eight_row_sums<false, false>(C + i, second, n, m, a, b, block);
        }
    }
}

//! The coefficients in y of a surface along a line x = const and of its
//! derivative in the scaled y: columns_j = sum_i a_i Ct_ji and slopes_j =
//! sum_i a_i Dt_ji, with Ct and Dt the column-major transposed coefficients
//! of the surface and of its y derivative (w rows, a whole number of
//! four-lane blocks, padded with zeros), over the n x terms a; four lanes of
//! j at a time, i in order. Built for 256-bit vectors as well, with the same
//! sums bit for bit.
__attribute__((target_clones("avx", "default"))) void isoline_sums(const double* Ct, const double* Dt, int n, int w,
                                                                   const double* a, double* columns, double* slopes)
{
    if (w == 24) {
        // Every column in one pass over i: independent chains of additions
        // side by side, each sum still over i in order.
        double* const out[4] = {columns, nullptr, slopes, nullptr};
        two_value_row_sums<3>(Ct, Dt, n, a, out);
        return;
    }
    for (int j = 0; j < w; j += 4) {
        Lanes4 sc = {0.0, 0.0, 0.0, 0.0};
        Lanes4 sd = sc;
        const double* c = Ct + j;
        const double* d = Dt + j;
        for (int i = 0; i < n; ++i, c += w, d += w) {
            Lanes4 cv;
            Lanes4 dv;
            __builtin_memcpy(&cv, c, sizeof cv);
            __builtin_memcpy(&dv, d, sizeof dv);
            const Lanes4 ai = {a[i], a[i], a[i], a[i]};
            sc += cv * ai;
            sd += dv * ai;
        }
        __builtin_memcpy(columns + j, &sc, sizeof sc);
        __builtin_memcpy(slopes + j, &sd, sizeof sd);
    }
}

//! Coefficients d_0 .. d_{m-2} of the derivative of the Chebyshev series
//! c_0 .. c_{m-1} (stride `stride` between them) in its scaled argument:
//! d_{k-1} = d_{k+1} + 2 k c_k downwards, d_0 halved.
void derivative_series(const double* c, std::ptrdiff_t stride, int m, double* d)
{
    double above = 0.0; // d_{k+1}
    double here = 0.0;  // d_k
    for (int k = m - 1; k >= 1; --k) {
        const double below = above + 2.0 * k * c[k * stride];
        d[k - 1] = below;
        above = here;
        here = below;
    }
    if (m >= 2) {
        d[0] *= 0.5;
    }
}

template <int N, int M>
bool from_fixed(const VaprixEquation& equation, Eigen::MatrixXd& coefficients, double& x_start, double& x_half,
                double& y_start, double& y_half)
{
    const auto* fixed = dynamic_cast<const FixedChebyshev<N, M>*>(&equation);
    if (fixed == nullptr) {
        return false;
    }
    coefficients = fixed->coefficients;
    x_start = fixed->x_start;
    x_half = fixed->x_half;
    y_start = fixed->y_start;
    y_half = fixed->y_half;
    return true;
}

} // namespace

bool SeriesGradient::Axis::scaled(double a, double& t, double& dt_da) const
{
    double a_t = a;
    double da = 1.0;
    if (log) {
        if (!(a >= kSmallestLogInput)) {
            return false;
        }
        a_t = std::log(a);
        da = 1.0 / a;
    }
    a_t = factor != 1.0 ? a_t / factor : a_t;
    da /= factor;
    t = (a_t - start - half) / half;
    dt_da = da / half;
    return true;
}

bool SeriesGradient::Axis::values(double a, int n, double* terms) const
{
    double t = 0.0;
    double dt_da = 0.0;
    if (!scaled(a, t, dt_da)) {
        return false;
    }
    chebyshev_values(n, t, terms);
    return true;
}

void SeriesGradient::Output::apply(double r, double dr_dx, double dr_dy, double& z, double& z_x, double& z_y) const
{
    if (log) {
        z = factor != 1.0 ? std::exp(factor * r) : std::exp(r);
        z_x = z * factor * dr_dx;
        z_y = z * factor * dr_dy;
        return;
    }
    z = factor != 1.0 ? r * factor : r;
    z_x = dr_dx * factor;
    z_y = dr_dy * factor;
}

std::optional<SeriesGradient> SeriesGradient::of(const VaprixEquation& equation)
{
    SeriesGradient g;
    double x_start = 0.0;
    double x_half = 1.0;
    double y_start = 0.0;
    double y_half = 1.0;
    if (const auto* general = dynamic_cast<const Chebyshev*>(&equation)) {
        if (!general->function) {
            return std::nullopt;
        }
        const ORVEK::Chebyshev& series = *general->function;
        g.coefficients_ = series.coeffs;
        x_start = series.x_start;
        x_half = series.x_half;
        y_start = series.y_start;
        y_half = series.y_half;
        const auto input_factor = [](bool log_flag, double nrm) {
            if (!is_normalisation_factor(nrm)) {
                return 1.0;
            }
            return log_flag ? std::log(nrm) : nrm;
        };
        g.x_.log = general->log_x;
        g.x_.factor = input_factor(general->log_x, general->nrm_x);
        const bool one_variable = series.coeffs.cols() == 1;
        if (!one_variable) {
            g.y_.log = general->log_y;
            g.y_.factor = input_factor(general->log_y, general->nrm_y);
        }
        // The result axis is y for a curve and z for a surface.
        g.out_.log = one_variable ? general->log_y : general->log_z;
        g.out_.factor = input_factor(g.out_.log, one_variable ? general->nrm_y : general->nrm_z);
    } else if (!from_fixed<26, 1>(equation, g.coefficients_, x_start, x_half, y_start, y_half) &&
               !from_fixed<11, 11>(equation, g.coefficients_, x_start, x_half, y_start, y_half) &&
               !from_fixed<16, 16>(equation, g.coefficients_, x_start, x_half, y_start, y_half) &&
               !from_fixed<21, 21>(equation, g.coefficients_, x_start, x_half, y_start, y_half)) {
        return std::nullopt;
    }
    if (g.coefficients_.rows() < 1 || g.coefficients_.cols() < 1 || g.coefficients_.rows() > kMaxTerms ||
        g.coefficients_.cols() > kMaxTerms) {
        return std::nullopt;
    }
    g.rows_ = static_cast<int>(g.coefficients_.rows());
    if (g.coefficients_.cols() > 1) {
        // Rows of zeros up to a whole block of eight: the row sums run on
        // whole blocks only, and the added rows are never read.
        const Eigen::Index padded = (g.coefficients_.rows() + 7) / 8 * 8;
        Eigen::MatrixXd coefficients = Eigen::MatrixXd::Zero(padded, g.coefficients_.cols());
        coefficients.topRows(g.coefficients_.rows()) = g.coefficients_;
        g.coefficients_ = std::move(coefficients);
        // Each row's series in y and that of its y derivative, side by side
        // in the columns of the transposed forms (padded to whole four-lane
        // blocks), for the lines x = const.
        const Eigen::Index m = g.coefficients_.cols();
        const Eigen::Index width = (m + 3) / 4 * 4;
        g.transposed_ = Eigen::MatrixXd::Zero(width, g.rows_);
        g.slope_transposed_ = Eigen::MatrixXd::Zero(width, g.rows_);
        for (Eigen::Index i = 0; i < g.rows_; ++i) {
            g.transposed_.col(i).head(m) = g.coefficients_.row(i).transpose();
            derivative_series(&g.coefficients_(i, 0), g.coefficients_.rows(), static_cast<int>(m),
                              g.slope_transposed_.col(i).data());
        }
    }
    if (g.coefficients_.cols() == 1) {
        // Zeros up to whole blocks of the curve sums, which are never read
        // as terms of the series.
        const Eigen::Index blocks = std::max(2, (g.rows_ + kCurveBlock - 1) / kCurveBlock);
        const Eigen::Index padded = blocks * kCurveBlock;
        g.curve_coefficients_ = Eigen::VectorXd::Zero(padded);
        g.curve_coefficients_.head(g.rows_) = g.coefficients_.col(0);
    }
    g.x_.start = x_start;
    g.x_.half = x_half;
    g.y_.start = y_start;
    g.y_.half = y_half;
    return g;
}

bool SeriesGradient::curve_argument(double x, double& tx, double& dtx) const
{
    return coefficients_.cols() == 1 && x_.scaled(x, tx, dtx);
}

bool SeriesGradient::curve(double x, double& f, double& f_x) const
{
    double tx = 0.0;
    double dtx = 0.0;
    if (!curve_argument(x, tx, dtx)) {
        return false;
    }
    // Terms generated in eight chains and summed by vectorised dot products:
    // throughput- rather than latency-bound, unlike Clenshaw's recurrence.
    const int n = rows_;
    Terms terms;
    Terms slopes;
    chebyshev_terms(n, tx, terms, slopes);
    const double* c = coefficients_.data();
    const double r = dot(terms.data(), c, n);
    const double r_t = dot(slopes.data(), c, n);
    double unused = 0.0;
    out_.apply(r, r_t * dtx, 0.0, f, f_x, unused);
    return std::isfinite(f) && std::isfinite(f_x);
}

bool SeriesGradient::curve_value(double x, double& f) const
{
    double tx = 0.0;
    double dtx = 0.0;
    if (!curve_argument(x, tx, dtx)) {
        return false;
    }
    const double* const c = curve_coefficients_.data();
    const int n = static_cast<int>(curve_coefficients_.size());
    double r = 0.0;
    if (rows_ <= 2 * kHead) {
        // A short series (the saturation pressure): its terms stored, then
        // summed, without the call through the choice of vector width.
        Terms terms;
        chebyshev_values(rows_, tx, terms.data());
        r = dot(terms.data(), c, rows_);
    } else {
        curve_sums(tx, &c, &n, 1, n, &r);
    }
    double unused_x = 0.0;
    double unused_y = 0.0;
    out_.apply(r, 0.0, 0.0, f, unused_x, unused_y);
    return std::isfinite(f);
}

bool SeriesGradient::curve_values(double x, const SeriesGradient* const* curves, int count, double* f)
{
    if (count < 1 || count > kMaxCurves) {
        return false;
    }
    // Curves of another axis than the first are evaluated alone.
    const SeriesGradient& first = *curves[0];
    const double* c[kMaxCurves];
    int n[kMaxCurves];
    int index[kMaxCurves];
    int shared = 0;
    int n_max = 0;
    for (int j = 0; j < count; ++j) {
        if (j == 0 || first.shares_axis(*curves[j])) {
            c[shared] = curves[j]->curve_coefficients_.data();
            n[shared] = static_cast<int>(curves[j]->curve_coefficients_.size());
            n_max = std::max(n_max, n[shared]);
            index[shared++] = j;
        } else if (!curves[j]->curve_value(x, f[j])) {
            return false;
        }
    }
    double tx = 0.0;
    double dtx = 0.0;
    if (!first.curve_argument(x, tx, dtx)) {
        return false;
    }
    double r[kMaxCurves];
    curve_sums(tx, c, n, shared, n_max, r);
    bool finite = true;
    for (int k = 0; k < shared; ++k) {
        double unused_x = 0.0;
        double unused_y = 0.0;
        double& out = f[index[k]];
        curves[index[k]]->out_.apply(r[k], 0.0, 0.0, out, unused_x, unused_y);
        finite = finite && std::isfinite(out);
    }
    return finite;
}

bool SeriesGradient::shares_axis(const SeriesGradient& other) const
{
    return coefficients_.cols() == 1 && other.coefficients_.cols() == 1 && x_ == other.x_;
}

bool SeriesGradient::same_curve(const SeriesGradient& other) const
{
    return shares_axis(other) && out_.log == other.out_.log && out_.factor == other.out_.factor &&
           rows_ == other.rows_ && coefficients_ == other.coefficients_;
}

bool SeriesGradient::Axis::operator==(const Axis& other) const
{
    return log == other.log && factor == other.factor && start == other.start && half == other.half;
}

bool SeriesGradient::shares_basis(const SeriesGradient& other) const
{
    return x_ == other.x_ && y_ == other.y_ && rows_ == other.rows_ &&
           coefficients_.rows() == other.coefficients_.rows() && coefficients_.cols() == other.coefficients_.cols();
}

bool SeriesGradient::basis(double x, double y, bool slopes, Basis& out) const
{
    const int n = rows_;
    const int m = static_cast<int>(coefficients_.cols());
    double tx = 0.0;
    double ty = 0.0;
    if (!x_.scaled(x, tx, out.dtx)) {
        return false;
    }
    // A one-column series does not depend on y.
    if (m > 1 && !y_.scaled(y, ty, out.dty)) {
        return false;
    }
    out.slopes = slopes;
    if (slopes) {
        chebyshev_terms(n, tx, out.x_terms, out.x_slopes);
        if (m > 1) {
            chebyshev_terms(m, ty, out.y_terms, out.y_slopes);
        }
    } else {
        chebyshev_values(n, tx, out.x_terms.data());
        if (m > 1) {
            chebyshev_values(m, ty, out.y_terms.data());
        }
    }
    return true;
}

bool SeriesGradient::surface(const Basis& b, double& f, double& f_x, double& f_y) const
{
    return sums(b, nullptr, true, f, f_x, f_y, f, f, f);
}

bool SeriesGradient::surface_value(const Basis& b, double& f) const
{
    double unused = 0.0;
    return sums(b, nullptr, false, f, unused, unused, unused, unused, unused);
}

bool SeriesGradient::surface_pair(const Basis& b, const SeriesGradient& other, double& f, double& f_x, double& f_y,
                                  double& g, double& g_x, double& g_y) const
{
    return sums(b, &other, true, f, f_x, f_y, g, g_x, g_y);
}

bool SeriesGradient::surface_pair_value(const Basis& b, const SeriesGradient& other, double& f, double& g) const
{
    double unused = 0.0;
    return sums(b, &other, false, f, unused, unused, g, unused, unused);
}

bool SeriesGradient::sums(const Basis& b, const SeriesGradient* other, bool slopes, double& f, double& f_x, double& f_y,
                          double& g, double& g_x, double& g_y) const
{
    if (slopes && !b.slopes) {
        return false;
    }
    const int n = rows_;
    const int m = static_cast<int>(coefficients_.cols());
    // Series values r and slopes in the scaled arguments of this surface
    // (index 0) and of `other` (index 1).
    double r[2] = {0.0, 0.0};
    double r_x[2] = {0.0, 0.0};
    double r_y[2] = {0.0, 0.0};
    const int count = other != nullptr ? 2 : 1;
    if (m == 1) {
        for (int k = 0; k < count; ++k) {
            const double* c = (k == 0 ? *this : *other).coefficients_.data();
            r[k] = dot(b.x_terms.data(), c, n);
            r_x[k] = slopes ? dot(b.x_slopes.data(), c, n) : 0.0;
        }
    } else {
        // Row sums of the series and of its y derivative, in one pass over
        // the coefficients of both surfaces.
        Terms rows[4];
        double* const out[4] = {rows[0].data(), rows[1].data(), rows[2].data(), rows[3].data()};
        row_sums(coefficients_.data(), other != nullptr ? other->coefficients_.data() : nullptr,
                 static_cast<int>(coefficients_.rows()), m, b.y_terms.data(), slopes ? b.y_slopes.data() : nullptr,
                 out);
        for (int k = 0; k < count; ++k) {
            const double* values = out[2 * k];
            r[k] = dot(b.x_terms.data(), values, n);
            if (slopes) {
                r_x[k] = dot(b.x_slopes.data(), values, n);
                r_y[k] = dot(b.x_terms.data(), out[2 * k + 1], n) * b.dty;
            }
        }
    }
    out_.apply(r[0], r_x[0] * b.dtx, r_y[0], f, f_x, f_y);
    bool finite = std::isfinite(f) && (!slopes || (std::isfinite(f_x) && std::isfinite(f_y)));
    if (other != nullptr) {
        other->out_.apply(r[1], r_x[1] * b.dtx, r_y[1], g, g_x, g_y);
        finite = finite && std::isfinite(g) && (!slopes || (std::isfinite(g_x) && std::isfinite(g_y)));
    }
    return finite;
}

bool SeriesGradient::surface(double x, double y, double& f, double& f_x, double& f_y) const
{
    Basis b;
    return basis(x, y, true, b) && surface(b, f, f_x, f_y);
}

bool SeriesGradient::surface_value(double x, double y, double& f) const
{
    Basis b;
    return basis(x, y, false, b) && surface_value(b, f);
}

bool SeriesGradient::isoline(double x, Isoline& line) const
{
    const int m = static_cast<int>(coefficients_.cols());
    Terms x_terms;
    if (!x_.values(x, rows_, x_terms.data())) {
        return false;
    }
    if (m == 1) {
        line.columns_[0] = dot(x_terms.data(), coefficients_.data(), rows_);
    } else {
        isoline_sums(transposed_.data(), slope_transposed_.data(), rows_, static_cast<int>(transposed_.rows()),
                     x_terms.data(), line.columns_.data(), line.slope_columns_.data());
    }
    line.surface_ = this;
    return true;
}

bool SeriesGradient::Isoline::value(double y, double& f, double& f_y) const
{
    if (surface_ == nullptr) {
        return false;
    }
    const SeriesGradient& s = *surface_;
    const int m = static_cast<int>(s.coefficients_.cols());
    double r = 0.0;
    double r_y = 0.0;
    if (m == 1) {
        r = columns_[0];
    } else {
        double ty = 0.0;
        double dty = 0.0;
        if (!s.y_.scaled(y, ty, dty)) {
            return false;
        }
        Terms y_terms;
        chebyshev_values(m, ty, y_terms.data());
        r = dot(y_terms.data(), columns_.data(), m);
        r_y = dot(y_terms.data(), slope_columns_.data(), m - 1) * dty;
    }
    double unused = 0.0;
    s.out_.apply(r, 0.0, r_y, f, unused, f_y);
    return std::isfinite(f) && std::isfinite(f_y);
}

} // namespace VAPRIX
