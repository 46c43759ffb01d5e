export function recordScore(file) {
  throw new Error(file);
}
