//! Checking the leaf errors of a failed read against what a test expects: each
//! leaf's full display and where its span starts in the source it was read from.

use quorbet::Error;

/// One leaf error as a test expects it: its full display, locations included, and
/// where its span starts, given as the `nth` (from 0) occurrence of a text in the
/// source; `None` for a spanless leaf.
pub type Leaf<'a> = (&'a str, Option<(&'a str, usize)>);

/// Line (from 1) and column (from 0) of the `nth` occurrence of `needle` in `source`,
/// for a source parsed after one newline, so that it starts on line 2.
pub fn position(source: &str, needle: &str, nth: usize) -> (usize, usize) {
    let offset = source
        .match_indices(needle)
        .nth(nth)
        .unwrap_or_else(|| panic!("{source}: no occurrence {nth} of {needle}"))
        .0;
    let before = &source[..offset];
    let line = 2 + before.matches('\n').count();
    let column = before
        .rfind('\n')
        .map_or(offset, |newline| offset - newline - 1);
    (line, column)
}

/// Checks that `error`, read from `source`, has exactly the `expected` leaves, in order.
pub fn assert_leaves(source: &str, error: Error, expected: &[Leaf]) {
    let actual: Vec<(String, Option<(usize, usize)>)> = error
        .flatten()
        .into_iter()
        .map(|leaf| {
            let start = leaf.has_span().then(|| leaf.span().start());
            (leaf.to_string(), start.map(|at| (at.line, at.column)))
        })
        .collect();
    let wanted: Vec<(String, Option<(usize, usize)>)> = expected
        .iter()
        .map(|(message, at)| {
            let at = at.map(|(needle, nth)| position(source, needle, nth));
            (message.to_string(), at)
        })
        .collect();
    assert_eq!(actual, wanted, "errors of {source}");
}
